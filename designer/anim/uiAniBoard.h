#pragma once
// The designer's animation board: for the widget picked in the tree, its
// auto-play flag and entry and exit animation ids, and one of its two
// animations in five time lines (position, alpha, scale, rotation, other)
// over a frame ruler, with play, pause, the entry and exit arrows (which
// of the two the next binding loads) and the current-frame marker (which
// opens the key-frame picker). Key-frame and easing changes go into the
// lines' copies; SaveAniChange writes them back into the animation.
//
//   auto* board = new uiAniBoard();
//   board->Create("uiAniBoard", 960, 213, window, nullptr);
//   board->SetBoardWithBinder(picked);    // loads its entry animation
//   board->Play();                        // one frame an update on the widget
//   UINT id = board->SaveAniChange();     // the animation now holds the edits
//
// Attribute edits are written into the node's record and applied to the
// live widget at once; the board remembers each attribute's text before its
// first unsaved edit (m_mapOrgAttrs, put back when another binder is shown)
// and its latest edited text (m_mapNewAttrs, which the window records on
// "保存修改"). The owner hears 1027 after every change: after an attribute
// edit with the handle of the board's last change (uiCfgBoard::GetChange),
// after a key-frame or easing change with 0. Playing steps on the toolkit's
// GetTickCount. Main thread only.

#include "designer/anim/AniCallBacks.h"
#include "designer/board/uiCfgBoard.h"

#include "GUI/Source/uiDrawCtrl.h"

#include <array>
#include <map>
#include <optional>
#include <string>

class CBinder;
class CCfg;
class GUIAnimation;
class uiBMText;
class uiBrowse;
class uiBtnArrow;
class uiBtnKeyframe;
class uiBtnPause;
class uiBtnPlay;
class uiCfgItem;
class uiDragLine;
class uiDrawCrop;
class uiTimeLine;

class uiAniBoard : public uiDrawCtrl, public AniPropCallBack {
  GUI_DECLARE_CLASS(uiAniBoard)

 public:
  enum Line : int { LINE_POS, LINE_ALPHA, LINE_SCALE, LINE_ROTATION, LINE_OTHER, LINE_COUNT };
  static constexpr LONG kFrameWidth = 60;

  uiAniBoard();
  // Lets go of the key-frame picker when it still reports here.
  ~uiAniBoard() override;

  // The drawing widget, its back and every element; FALSE when any cannot
  // be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  void OnAniPropCallBack(GUISequenceType type, bool add, const char* value) override;
  void OnAniEasingCallBack(GUISequenceType type, EASEING_TYPE easing, const char* option) override;

  // Makes the missing elements; false at the first that fails.
  bool CreateAllItem();
  // Puts back the unsaved edits of the binder shown, then shows b and
  // loads the animation its selected arrow names (a 0 id keeps the lines).
  void SetBoardWithBinder(CBinder* b);
  CBinder* GetCurBinder() const { return m_lpCurBinder; }
  // Loads each line from the animation and shows its last frame; nothing
  // without an animation or a bound live widget.
  void SetBoardWithAnimation(GUIAnimation* animation);
  // Writes one of "InAnimationID", "OutAnimationID", "PlayAni" into the
  // record and the widget; revert 0 remembers the old text and tells the
  // owner.
  void SaveChange(const char* name, const char* value, signed char revert);
  // Replaces each sequence of the animation that a line holds by a copy of
  // the line's; the animation id, or 0 (nothing changed) when it names no
  // animation.
  UINT SaveAniChange();

  void Play();
  void Pause();
  // The widget as at the frame on every line, the lines scrolled to it.
  void GoFrame(UINT frame);
  // Settles the lines on a whole frame and takes it as the current frame.
  void CheckLinePanelPos();

  static void CheckNumber(uiCfgItem* row, unsigned decimals) { uiCfgBoard::CheckNumber(row, decimals); }
  // "InAnimationID" and "OutAnimationID" as "%d", "PlayAni" as "T" or "F";
  // none for another name or a node without record.
  static std::optional<std::string> GetStringFromCfg(const char* name, CCfg* cfg);
  // The processor time of the process in milliseconds.
  static int do_clock();

  uiTimeLine* GetLine(Line line) const { return m_lines[line]; }
  // The line that shows a sequence type; LINE_COUNT outside Pos..Sound.
  static Line LineOf(GUISequenceType type);
  uiCfgItem* GetAutoPlayItem() const { return m_lpAutoPlay; }
  uiCfgItem* GetInItem() const { return m_lpIn; }
  uiCfgItem* GetOutItem() const { return m_lpOut; }
  uiCfgItem* GetPosChooser() const { return m_lpPosKind; }
  uiCfgItem* GetAlphaChooser() const { return m_lpAlphaKind; }
  uiCfgItem* GetOtherChooser() const { return m_lpOtherKind; }
  uiBtnPlay* GetPlayButton() const { return m_lpPlay; }
  uiBtnPause* GetPauseButton() const { return m_lpPause; }
  uiBtnArrow* GetArrowIn() const { return m_lpArrowIn; }
  uiBtnArrow* GetArrowOut() const { return m_lpArrowOut; }
  uiBtnKeyframe* GetMarker() const { return m_lpMarker; }
  uiDrawCrop* GetCrop() const { return m_lpCrop; }
  uiBrowse* GetPanel() const { return m_lpPanel; }
  uiDragLine* GetRuler() const { return m_lpRuler; }
  UINT GetAniID() const { return m_nAniID; }
  UINT GetCurFrame() const { return m_nCurFrame; }
  UINT GetFrameCount() const { return m_nFrameCount; }
  bool IsPlaying() const { return m_bPlaying; }

  std::map<std::string, std::string> m_mapOrgAttrs;
  std::map<std::string, std::string> m_mapNewAttrs;

 private:
  bool CreateLeftBlock(FLOAT y0);
  bool CreateChoosers(FLOAT y0);
  bool CreateLines(FLOAT y0);
  // The sequence type the line shows by its chooser; None when the
  // chooser reads no kind of it.
  GUISequenceType ShownType(Line line) const;
  // Reloads one line from the animation and records it.
  void LoadLine(Line line, GUIAnimation& animation);
  void OpenPropBoard();
  // The bound widget, when it and its node are there.
  GUI* BoundWidget() const;
  void TellPlaying(signed char playing);

  uiCfgItem* m_lpAutoPlay = nullptr;
  uiCfgItem* m_lpIn = nullptr;
  uiCfgItem* m_lpOut = nullptr;
  uiBtnPlay* m_lpPlay = nullptr;
  uiBtnPause* m_lpPause = nullptr;
  uiBtnArrow* m_lpArrowIn = nullptr;
  uiBtnArrow* m_lpArrowOut = nullptr;
  uiCfgItem* m_lpPosKind = nullptr;
  uiCfgItem* m_lpAlphaKind = nullptr;
  uiBMText* m_lpScaleLabel = nullptr;
  uiBMText* m_lpRotationLabel = nullptr;
  uiCfgItem* m_lpOtherKind = nullptr;
  uiDrawCrop* m_lpCrop = nullptr;
  uiBrowse* m_lpPanel = nullptr;
  uiDragLine* m_lpRuler = nullptr;
  std::array<uiTimeLine*, LINE_COUNT> m_lines{};
  uiBtnKeyframe* m_lpMarker = nullptr;

  CBinder* m_lpCurBinder = nullptr;
  UINT m_nAniID = 0;
  UINT m_nCurFrame = 0;
  UINT m_nFrameCount = 0;
  // The tick of the last step; none while playing has not stepped yet.
  std::optional<int> m_lastStep;
  bool m_bPlaying = false;
  uiCfgBoard::Change m_change;
  UINT m_nChangeHandle = 0;
};
