#pragma once
// One time line of the animation board: its own copy of one keyframe
// sequence, shown as a value cell per key frame at its frame (60 px a
// frame) and a segment between each key frame and the one before it. The
// line also records, once per change, the value its sequence gives the
// bound widget at every frame, so the board plays and scrubs by setting
// stored values.
//
//   auto* line = new uiTimeLine();
//   line->Create("PosLine", 3600, 24, panel, nullptr);
//   panel->AppendChild(line, 0, 0);
//   line->InitWithGUISequenceProperty(animation->GetSequence(GUISequenceType::Pos));
//   line->InitStep(binder);          // one value per frame recorded
//   line->GoStep(widget, 30);        // the widget as at frame 30
//
// Frames are GUIKeyframe::frameOfTime of the key frames' times. Cells are
// the line's children; segments stand in the line's parent, at the line's
// y, so the line needs a parent before key frames are added. Main thread
// only.

#include "GUI/Source/GUISequenceProperty.h"
#include "GUI/Source/uiDrawCtrl.h"

#include <map>
#include <memory>
#include <vector>

class CBinder;
class uiCfgItem;
class uiKeyframeConnect;

class uiTimeLine : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiTimeLine)

 public:
  ~uiTimeLine() override;

  // The drawing widget over a faint back.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  // A press or release on the line goes to the cells under the touch.
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  // Redraws the back at the present size.
  void Refresh();

  // Drops the present copy with its cells and segments, then shows a copy
  // of the sequence (null: nothing).
  void InitWithGUISequenceProperty(const GUISequenceProperty* sequence);
  // Records the sequence's value for the binder's widget at every frame,
  // leaving the widget at its configured value; nothing without a binder,
  // widget, layout node or a sequence of Pos..Color.
  void InitStep(CBinder* binder);
  // Gives the widget the value recorded for the frame; false, nothing
  // changed, for a frame not recorded.
  bool GoStep(GUI* widget, UINT frame) const;

  // Adds a key frame of these values to the sequence, with its cell (or
  // the cell's new text) and the segments that follow; nothing without a
  // sequence.
  void InsertKeyframe(const char* value, FLOAT time, int easing, FLOAT option);
  // Removes the cell, the segment and the first key frame of the frame.
  void RemoveKeyframe(UINT frame);
  bool ExistKeyframe(UINT frame) const;
  // The first key frame of the nearest frame below (above) the frame; null
  // when there is none.
  GUIKeyframe* GetPreKeyframe(UINT frame) const;
  GUIKeyframe* GetNextKeyframe(UINT frame) const;
  GUISequenceProperty* GetSequenceProperty() const { return m_lpSequence.get(); }

  const std::map<UINT, uiCfgItem*>& GetCells() const { return m_mapCells; }
  const std::map<UINT, uiKeyframeConnect*>& GetConnects() const { return m_mapConnects; }
  // The count of frames recorded for the present type.
  std::size_t GetStepCount() const;

 private:
  // The values of one recording, one entry per frame; only the list of
  // the sequence's kind is filled.
  struct Steps {
    std::vector<Point> positions;
    std::vector<BYTE> alphas;
    std::vector<Point> scales;
    std::vector<FLOAT> rotations;
    std::vector<DWORD> colours;
    std::vector<int> frames;
  };

  void MakeCell(UINT frame, const char* value);
  // A new segment into the later key frame, entered at its frame; not
  // entered when it cannot be made.
  void MakeConnect(UINT frame, GUIKeyframe* earlier, GUIKeyframe* later);
  void DropConnect(UINT frame);
  // Every key frame with one before it gets exactly one segment, keyed by
  // its frame; no other has one.
  void AlignConnects();
  void ClearSteps();
  // The first key frame of the nearest frame before (or after) the frame.
  GUIKeyframe* Nearest(UINT frame, bool before) const;

  std::unique_ptr<GUISequenceProperty> m_lpSequence;
  std::map<UINT, uiCfgItem*> m_mapCells;
  std::map<UINT, uiKeyframeConnect*> m_mapConnects;
  Steps m_steps;
};
