/*
 * Moves a panel inside its parent by drag, fling and automatic moves, and works out where it comes
 * to rest. A press clears the speeds and stops a running move, touch steps feed RecordSpeed, and
 * DoScrollORNot turns the recorded speed into a target. A fling may aim past an end; m_bBounce
 * then makes OnUpdate try CrossEnd during the move, and OnAutoMoveFinish sends the panel back.
 * m_nMoveID is the running move, -1 for none. Positions run from 0 down to parent size minus own
 * size.
 */
#include "lobby/panels/uiPanel.h"

#include "GUI/Source/GuiCommand.h"

#include <algorithm>
#include <cmath>

GUI_IMPLEMENT_CLASS(uiPanel, GUI)

namespace {

// Every automatic move of the panel takes one second.
constexpr UINT kMoveFrames = 60;
// A swipe step beyond this many pixels (either sign) flings.
constexpr FLOAT kFlingSpeed = 10;
// How many page boundaries the paged rest walks at most.
constexpr int kMaxPages = 100;
// The steps of the excursion past an end, the last one 0.
constexpr int kExcursionSteps = 6;

// How many times its speed a fling travels. In the bounded style a speed of 25 gives 25 * 16 / 100
// + 4 = 8, so 200 pixels; other styles use a flat 10.
FLOAT flingFactor(UINT style, FLOAT speed) {
  if (style != uiPanel::SIZE_BOUNDED) return 10;
  const float product = std::fabs(speed) * 16;
  return static_cast<FLOAT>(static_cast<double>(product) / 100 + 4);
}

FLOAT signOf(FLOAT v) { return v == 0 ? 0 : v / std::fabs(v); }

}  // namespace

uiPanel::~uiPanel() = default;

bool uiPanel::SetScrollSizeStyle(UINT style) {
  m_nSizeStyle = style;
  return true;
}

bool uiPanel::SetAutoScroll(signed char on) {
  m_bAutoScroll = on;
  return true;
}

bool uiPanel::SetAdjustMove(signed char on) {
  m_bAdjustMove = on;
  return true;
}

bool uiPanel::EnableScrollHor(signed char on) {
  m_bScrollHor = on;
  return true;
}

bool uiPanel::EnableScrollVer(signed char on) {
  m_bScrollVer = on;
  return true;
}

BOOL uiPanel::OnCreate(LONG, LONG) {
  SetDragDrop(TRUE);
  SetCapture(TRUE);
  return TRUE;
}

// The scrolled share, 0 at the start and 1 at the far end: a panel 1000 wide at -300 in a parent
// 400 wide gives 300 / 600 = 0.5. A panel no wider than its parent keeps the old value, which also
// avoids dividing by zero.
bool uiPanel::CalScrollPosX() {
  HGUI parent = GetParent();
  if (!parent) return false;
  const FLOAT pw = parent->GetGuiW();
  const FLOAT cw = GetGuiW();
  if (cw <= pw) return false;
  m_fScrollPosX = static_cast<FLOAT>(-static_cast<double>(GetStartPosX()) / (cw - pw));
  return true;
}

bool uiPanel::CalScrollPosY() {
  HGUI parent = GetParent();
  if (!parent) return false;
  const FLOAT ph = parent->GetGuiH();
  const FLOAT ch = GetGuiH();
  if (ch <= ph) return false;
  m_fScrollPosY = static_cast<FLOAT>(-static_cast<double>(GetStartPosY()) / (ch - ph));
  return true;
}

namespace {

// Keeps v between parentSide - ownSide and 0 and tells whether it had to change. It expects a
// panel at least as large as its parent, otherwise the lower limit is above 0.
bool clampInto(FLOAT& v, FLOAT parentSide, FLOAT ownSide) {
  bool changed = false;
  if (v > 0) {
    v = 0;
    changed = true;
  }
  if (v < parentSide - ownSide) {
    v = parentSide - ownSide;
    changed = true;
  }
  return changed;
}

}  // namespace

bool uiPanel::AdjustParentX(FLOAT& x) const {
  HGUI parent = GetParent();
  return parent && clampInto(x, parent->GetGuiW(), GetGuiW());
}

bool uiPanel::AdjustParentY(FLOAT& y) const {
  HGUI parent = GetParent();
  return parent && clampInto(y, parent->GetGuiH(), GetGuiH());
}

// Finds the page boundary to rest at. Moving backward in value takes the lower boundary, forward
// the upper, and speed 0 the nearer one: with pages of 400, -500 lies between -800 and -400 and
// rests at -400. False leaves rest untouched.
bool uiPanel::PagedRest(FLOAT current, FLOAT parentSide, FLOAT ownSide, bool enabled, FLOAT speed,
                        FLOAT& rest) const {
  if (current >= 0) {
    rest = 0;
    return true;
  }
  if (!enabled) return false;
  FLOAT upper = 0;
  for (int i = 0; i < kMaxPages; ++i, upper -= parentSide) {
    const FLOAT lower = upper - parentSide;
    if (!(lower <= current && current < upper)) continue;
    FLOAT target;
    if (speed < 0)
      target = lower;
    else if (speed > 0)
      target = upper;
    else
      target = upper - current > current - lower ? lower : upper;
    // A target that would put the whole panel outside goes back one page: for a side of 1200 and
    // pages of 400, -1200 becomes -800.
    if (std::fabs(target) - parentSide >= std::fabs(ownSide - parentSide)) target += parentSide;
    rest = target;
    return true;
  }
  return false;
}

// The styles differ: bounded clamps the given point, while paged ignores it and works from the
// current position and speeds. In the paged style true means a rest was found, even if the panel
// is already there.
bool uiPanel::AdjustSize(tagPoint& p) const {
  HGUI parent = GetParent();
  if (!parent) return false;
  if (m_nSizeStyle == SIZE_BOUNDED) {
    bool changed = false;
    if (m_bScrollHor) changed |= AdjustParentX(p.x);
    if (m_bScrollVer) changed |= AdjustParentY(p.y);
    return changed;
  }
  if (m_nSizeStyle != SIZE_PAGED) return false;
  const Point at = GetStartPos();
  const bool x = PagedRest(at.x, parent->GetGuiW(), GetGuiW(), m_bScrollHor, m_fSpeedX, p.x);
  const bool y = PagedRest(at.y, parent->GetGuiH(), GetGuiH(), m_bScrollVer, m_fSpeedY, p.y);
  return x || y;
}

bool uiPanel::DoScrollORNot() {
  const Point start = GetStartPos();
  FLOAT x = start.x;
  FLOAT y = start.y;
  bool fling = false;
  tagPoint probe = start;
  // A fling starts only where no correction is due. A paged panel that finds its page therefore
  // skips it, and the speed just picks the page.
  if (m_bAutoScroll && !AdjustSize(probe)) {
    const bool flingX = std::fabs(m_fSpeedX) > kFlingSpeed;
    const bool flingY = std::fabs(m_fSpeedY) > kFlingSpeed;
    if (flingX || flingY) {
      if (m_bScrollHor) x = start.x + m_fSpeedX * flingFactor(m_nSizeStyle, m_fSpeedX);
      if (m_bScrollVer) y = start.y + m_fSpeedY * flingFactor(m_nSizeStyle, m_fSpeedY);
      fling = true;
    }
  }
  tagPoint rest{x, y};
  const bool out = AdjustSize(rest);
  // Nothing to correct and no fling, so the panel stays where it is.
  if (!out && !fling) return true;
  if (!m_bAutoScroll) {
    SetStartPos(rest);
  } else if (fling && m_bAdjustMove) {
    // Aims at the unclamped target so the panel can run into the end at speed; the overshoot kept
    // below sets the strength and direction of the excursion.
    m_nMoveID = static_cast<int>(AutoSlowDownMoveTo(x, y, kMoveFrames, 0));
    if (out) {
      if (m_bScrollHor) m_fOverX = x - rest.x;
      if (m_bScrollVer) m_fOverY = y - rest.y;
      m_bBounce = 1;
    }
  } else {
    m_nMoveID = static_cast<int>(AutoSlowDownMoveTo(rest.x, rest.y, kMoveFrames, 0));
  }
  m_fSpeedX = 0;
  m_fSpeedY = 0;
  return true;
}

void uiPanel::CrossEnd() {
  HGUI parent = GetParent();
  Point at = GetStartPos();
  const bool clampedX = m_bScrollHor && AdjustParentX(at.x);
  const bool clampedY = m_bScrollVer && AdjustParentY(at.y);
  // Passing this line also proves there is a parent, since the clamps return false without one.
  if (!clampedX && !clampedY) return;
  const float elapsed = GetActionElapsed(static_cast<UINT>(m_nMoveID));
  // The factor halves for every 0.1 of elapsed, so a late crossing makes a smaller excursion. It
  // is read before StopAction ends the move.
  const auto k = static_cast<FLOAT>(std::pow(2.0f, -10 * elapsed) * 6.9314);
  const FLOAT ax = std::min(std::fabs(k * m_fOverX), parent->GetGuiW() / 0.1f);
  const FLOAT ay = std::min(std::fabs(k * m_fOverY), parent->GetGuiH() / 0.1f);
  const FLOAT bx = ax / 0.1f;
  const FLOAT by = ay / 0.1f;
  StopAction(static_cast<UINT>(m_nMoveID));
  // With no move running, OnUpdate does not come here again; m_bBounce stays set so that
  // OnAutoMoveFinish still starts the return.
  m_nMoveID = -1;
  SetStartPos(at);
  // Only a panel that scrolls along one axis makes the excursion.
  const FLOAT dirX = m_bScrollVer ? 0 : signOf(m_fOverX);
  const FLOAT dirY = m_bScrollHor ? 0 : signOf(m_fOverY);
  for (int i = 1; i <= kExcursionSteps; ++i) {
    const FLOAT share = static_cast<FLOAT>(i) / 60;
    // The steps shrink evenly to nothing: ax 360 gives bx 3600 and steps of 5, 4, 3, 2, 1 and 0.
    AppendPathPoint((ax - bx * share) / 60 * dirX, (ay - by * share) / 60 * dirY);
  }
  m_fOverX = 0;
  m_fOverY = 0;
}

BOOL uiPanel::OnUpdate(FLOAT dt) {
  if (IsDragging()) {
    const Point cursor = GetCursorPos();
    // A finger held still loses its speed, so letting go after a pause does not fling.
    if (cursor.x == m_fLastCursorX && cursor.y == m_fLastCursorY) {
      m_fSpeedX = 0;
      m_fSpeedY = 0;
    } else {
      m_fLastCursorX = cursor.x;
      m_fLastCursorY = cursor.y;
    }
  }
  if (m_nMoveID != -1) {
    CalScrollPosX();
    CalScrollPosY();
    if (m_bBounce) CrossEnd();
  }
  return GUI::OnUpdate(dt);
}

void uiPanel::OnMove(FLOAT x, FLOAT y) {
  CalScrollPosX();
  CalScrollPosY();
  GUI::OnMove(x, y);
}

void uiPanel::OnAutoMoveFinish() {
  if (!m_bBounce) {
    m_nMoveID = -1;
    return;
  }
  // The excursion has ended past the limit, so a second move leads back to the rest; clearing
  // m_bBounce lets that move finish normally.
  tagPoint rest = GetStartPos();
  AdjustSize(rest);
  m_nMoveID = static_cast<int>(AutoSlowDownMoveTo(rest.x, rest.y, kMoveFrames, 0));
  m_bBounce = 0;
}

void uiPanel::OnMouseLeave() {
  if (!GetParent() || !IsDragging()) return;
  DoScrollORNot();
  CancelDragging();
}

// Keeps the largest step in the current direction: steps 5, 12, 8 leave 12, and a following -3
// resets it and leaves -3.
void uiPanel::RecordSpeed(FLOAT& speed, FLOAT d) {
  // A reversed finger (speed and step of opposite signs) starts anew; a
  // step of 0 reads as a reversal only for a negative speed.
  const bool reversed = d == 0 ? speed < 0 : speed / d < 0;
  if (reversed) speed = 0;
  if (std::fabs(speed) < std::fabs(d)) speed = d;
}

void uiPanel::OnToucheMove(const Point& from, const Point& to) {
  if (!m_bAutoScroll) return;
  RecordSpeed(m_fSpeedX, std::trunc(to.x - from.x));
  RecordSpeed(m_fSpeedY, std::trunc(to.y - from.y));
}

void uiPanel::OnMouseLButton(FLOAT, FLOAT, UINT state) {
  if (state != BUTTON_PRESSED) return;
  m_fSpeedX = m_fSpeedY = 0;
  m_fOverX = m_fOverY = 0;
  m_bBounce = 0;
  if (m_nMoveID != -1) {
    StopAction(static_cast<UINT>(m_nMoveID));
    m_nMoveID = -1;
  }
  // Gives OnUpdate the press point as its first cursor to compare with.
  const Point cursor = GetCursorPos();
  m_fLastCursorX = cursor.x;
  m_fLastCursorY = cursor.y;
  CalScrollPosX();
  CalScrollPosY();
}

// Holds a disabled axis at its start. A panel scrolling both ways returns early and gets no
// damping.
void uiPanel::OnDragTest(Point* position, const Point& start) {
  if (!m_bScrollHor)
    position->x = start.x;
  else if (m_bScrollVer)
    return;
  if (!m_bScrollVer) position->y = start.y;
  const Point at = GetStartPos();
  Point clamped = at;
  // Beyond an end the drag loses half of the current overshoot: with the panel at 80 and the limit
  // at 0, a requested 100 becomes 60.
  if (m_bScrollHor && AdjustParentX(clamped.x))
    position->x = static_cast<FLOAT>(position->x - (at.x - clamped.x) * 0.5);
  if (m_bScrollVer && AdjustParentY(clamped.y))
    position->y = static_cast<FLOAT>(position->y - (at.y - clamped.y) * 0.5);
}
