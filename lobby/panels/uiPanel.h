#pragma once
// The scrolling sheet of every lobby list: a widget larger than its parent
// (the visible window) that the finger drags, a quick swipe flings, a
// rubber band holds back beyond its ends and, in the paged style, snaps to
// whole pages of the parent's size. Start positions of scrolled content are
// 0 or below: a panel wider than its parent rests between x = 0 (first part
// shown) and x = parent width - panel width (last part shown).
//
//   auto* panel = new uiPanel();
//   panel->Create("list", 2400, 400, nullptr, nullptr);
//   window->AppendChild(panel, 0, 0);        // window: 800 x 400
//   panel->SetScrollSizeStyle(uiPanel::SIZE_PAGED);
//   panel->EnableScrollVer(0);
//   float shown = panel->GetScrollPosX();    // 0 first page .. 1 last page
//
// Every motion is the toolkit's automatic moves and path steps, counted in
// frames at 60 a second; each move's end also reaches the owner as 240.
// The panel owns no widgets of its own. Main thread only.

#include "GUI/Source/GUI.h"

class uiPanel : public GUI {
  GUI_DECLARE_CLASS(uiPanel)

 public:
  // The size styles: how the end of a drag puts the panel to rest.
  enum : UINT { SIZE_FREE = 0, SIZE_BOUNDED = 1, SIZE_PAGED = 2 };

  ~uiPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnMove(FLOAT x, FLOAT y) override;
  void OnAutoMoveFinish() override;
  void OnMouseLeave() override;
  void OnToucheMove(const Point& from, const Point& to) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  void OnDragTest(Point* position, const Point& start) override;

  // Setters of the layout attributes; each answers true.
  bool SetScrollSizeStyle(UINT style);
  bool SetAutoScroll(signed char on);
  bool SetAdjustMove(signed char on);
  bool EnableScrollHor(signed char on);
  bool EnableScrollVer(signed char on);
  UINT GetScrollSizeStyle() const { return m_nSizeStyle; }
  bool IsAutoScroll() const { return m_bAutoScroll != 0; }
  bool IsAdjustMove() const { return m_bAdjustMove != 0; }
  bool IsScrollHor() const { return m_bScrollHor != 0; }
  bool IsScrollVer() const { return m_bScrollVer != 0; }

  // 0 when the first part of the content is shown, 1 the last.
  FLOAT GetScrollPosX() const { return m_fScrollPosX; }
  FLOAT GetScrollPosY() const { return m_fScrollPosY; }
  // Recompute one scroll position; false, the value left, without a parent
  // or when the panel is not larger than its parent on that axis.
  bool CalScrollPosX();
  bool CalScrollPosY();
  // Clamp a candidate start position into the bounded range; true when it
  // changed. False, unchanged, without a parent.
  bool AdjustParentX(FLOAT& x) const;
  bool AdjustParentY(FLOAT& y) const;
  // The position the panel must come to rest at under its size style; true
  // (p overwritten on the axes that got one) when such a position applies.
  bool AdjustSize(tagPoint& p) const;
  // The end of a drag: fling, bounce, snap or nothing. Always true.
  bool DoScrollORNot();

  // The recorded swipe speeds, in pixels per touch-move event.
  FLOAT GetSwipeSpeedX() const { return m_fSpeedX; }
  FLOAT GetSwipeSpeedY() const { return m_fSpeedY; }
  // The id of the running automatic move, -1 when none.
  int GetMoveID() const { return m_nMoveID; }
  bool IsBouncePending() const { return m_bBounce != 0; }

 private:
  // One axis of the paged rest position; true when the axis got one.
  bool PagedRest(FLOAT current, FLOAT parentSide, FLOAT ownSide, bool enabled, FLOAT speed,
                 FLOAT& rest) const;
  // The fling through an end: stops the move on the end and queues the
  // excursion beyond it.
  void CrossEnd();
  static void RecordSpeed(FLOAT& speed, FLOAT d);

  UINT m_nSizeStyle = SIZE_BOUNDED;
  signed char m_bAutoScroll = 1;
  signed char m_bAdjustMove = 1;
  signed char m_bScrollHor = 1;
  signed char m_bScrollVer = 1;
  FLOAT m_fScrollPosX = 0;
  FLOAT m_fScrollPosY = 0;
  FLOAT m_fSpeedX = 0;
  FLOAT m_fSpeedY = 0;
  int m_nMoveID = -1;
  signed char m_bBounce = 0;
  FLOAT m_fOverX = 0;
  FLOAT m_fOverY = 0;
  FLOAT m_fLastCursorX = 0;
  FLOAT m_fLastCursorY = 0;
};
