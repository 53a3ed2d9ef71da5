#pragma once
// The segment between two neighbouring key frames of a time line: a bar
// with an arrow head from the earlier key frame's cell to the later one's.
// A click opens the easing picker on the later key frame, whose easing
// governs the step into it; a picked easing is stored there and reported
// to the animation board.
//
//   auto* segment = new uiKeyframeConnect();
//   segment->Create("uiKeyframeConnect", 30, 24, panel, nullptr);
//   panel->AppendChild(segment, 0, line->GetStartPosY());
//   segment->InitWithKeyframe(earlier, later);
//
// The key frame belongs to the line's sequence; the line removes the
// segment before the key frame goes. Main thread only.

#include "designer/anim/AniCallBacks.h"

#include "GUI/Source/uiDrawCtrl.h"

class GUIKeyframe;

class uiKeyframeConnect : public uiDrawCtrl, public EasingCallBack {
  GUI_DECLARE_CLASS(uiKeyframeConnect)

 public:
  static constexpr LONG kNarrow = 30;

  // Lets go of the easing picker when it still reports here.
  ~uiKeyframeConnect() override;

  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  void OnEasingCallBack(EASEING_TYPE easing, const char* option) override;

  // Spans the frames strictly between the two key frames' (30 px when
  // there are none); nothing unless both are given.
  void InitWithKeyframe(GUIKeyframe* earlier, GUIKeyframe* later);
  GUIKeyframe* GetKeyframe() const { return m_lpKeyframe; }
  void SetAniPropCallBack(AniPropCallBack* callback) { m_lpCallBack = callback; }
  AniPropCallBack* GetAniPropCallBack() const { return m_lpCallBack; }
  void SetSequenceType(GUISequenceType type) { m_eType = type; }
  GUISequenceType GetSequenceType() const { return m_eType; }
  // Redraws on a change.
  void SetClickState(int state);
  int GetClickState() const { return m_nClickState; }
  void Refresh();

 private:
  void OpenEasingBoard();

  GUIKeyframe* m_lpKeyframe = nullptr;
  AniPropCallBack* m_lpCallBack = nullptr;
  GUISequenceType m_eType = GUISequenceType::None;
  int m_nClickState = 0;
};
