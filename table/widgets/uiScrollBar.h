#pragma once
// A slider: an integer position from 0 to a range, shown by a draggable
// thumb between a "last" button (one line back) and a "next" button (one
// line on); a press on the bar beside the thumb moves by a page. Every
// change the user makes reaches the owner as 560 (horizontal) or 561
// (vertical) with the new position and a scroll code (ScrollCodes).
//
//   auto* bar = new uiScrollBar();
//   bar->Create("volume", 150, 20, owner, nullptr);
//   bar->SetParts(last, thumb, next);     // buttons appended to the bar
//   bar->SetScrollRange(100, 10, 1);
//   bar->SetScrollPos(30);                // places the thumb, posts nothing
//
// The parts are children of the bar and belong to the widget tree; the bar
// only points at them. Main thread only.

#include "GUI/Source/GUI.h"

class uiButton;

class uiScrollBar : public GUI {
  GUI_DECLARE_CLASS(uiScrollBar)

 public:
  ~uiScrollBar() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // Places the thumb anew, then the base handling.
  void OnSize(LONG w, LONG h) override;
  // A press beside the thumb moves by a page (code 0).
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  // Keeps the dragged thumb on the track, under the accumulated scale, and
  // follows it with the position (code 0 when it changed).
  void OnChildDragTest(HGUI child, Point* position, const Point& start) override;
  // Releasing the thumb posts code 2.
  void OnChildDragDrop(HGUI child) override;
  // Clicks of the line buttons: codes 1 and 3, also at an end.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // The three parts (any may be null); they should be children of the bar.
  void SetParts(uiButton* last, uiButton* thumb, uiButton* next);
  uiButton* GetLastButton() const { return m_lpLast; }
  uiButton* GetThumb() const { return m_lpThumb; }
  uiButton* GetNextButton() const { return m_lpNext; }

  // A range <= 0 disables the bar (range 0, page and line kept); otherwise
  // page 10 for <= 0 and line 1 for <= 0, both at most the range. Switches
  // the parts and the bar with it and re-clamps the position; TRUE.
  BOOL SetScrollRange(int range, int page, int line);
  // Clamps to 0-range, stores and places the thumb; no command; TRUE.
  BOOL SetScrollPos(int position);
  int GetScrollPos() const { return m_nPos; }
  int GetScrollLine() const { return m_nLine; }
  int GetScrollPage() const { return m_nPage; }
  int GetScrollRange() const { return m_nRange; }
  // Any non-zero value is vertical; takes effect at the next placement.
  BOOL SetVertical(int vertical);
  int IsVertical() const { return m_bVertical; }
  // The thumb's place for the position, and the track length of the axis.
  void UpdateScrollBar();
  // 560 or 561 to the owner with the position and the code.
  void PostScrollCommand(UINT code);
  FLOAT GetTrackLengthX() const { return m_fTrackX; }
  FLOAT GetTrackLengthY() const { return m_fTrackY; }

 private:
  // The part's start and size along the bar's axis.
  FLOAT Along(const Point& point) const { return m_bVertical ? point.y : point.x; }
  FLOAT AlongSize(const GUI* part) const { return m_bVertical ? part->GetGuiH() : part->GetGuiW(); }

  uiButton* m_lpLast = nullptr;
  uiButton* m_lpThumb = nullptr;
  uiButton* m_lpNext = nullptr;
  int m_nPos = 0;
  int m_nLine = 1;
  int m_nPage = 10;
  int m_nRange = 100;
  int m_bVertical = 0;
  FLOAT m_fTrackX = 0;
  FLOAT m_fTrackY = 0;
};
