/*
 * Keeps an integer position and the thumb's place in step, in both directions. SetScrollPos clamps
 * the position, and UpdateScrollBar places the thumb in the bar's own coordinates and records the
 * track length. OnChildDragTest goes the other way: it limits the dragged thumb in world
 * coordinates and divides by that recorded track, so the thumb must have been placed before a drag
 * can change the position. User input is reported through PostScrollCommand; the setters report
 * nothing.
 */
#include "table/widgets/uiScrollBar.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiScrollBar, GUI)

namespace {

constexpr int kDefaultPage = 10;
constexpr int kDefaultLine = 1;

// The products of the x and of the y scales of the widget and every
// widget above it.
void accumulatedScale(const GUI* widget, double& sx, double& sy) {
  sx = 1;
  sy = 1;
  for (const GUI* w = widget; w; w = w->GetParent()) {
    sx *= w->GetScaleX();
    sy *= w->GetScaleY();
  }
}

}  // namespace

uiScrollBar::~uiScrollBar() = default;

BOOL uiScrollBar::OnCreate(LONG, LONG) { return TRUE; }

void uiScrollBar::OnSize(LONG w, LONG h) {
  UpdateScrollBar();
  GUI::OnSize(w, h);
}

void uiScrollBar::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED && m_lpThumb && m_nRange > 0) {
    const FLOAT touch = m_bVertical ? y : x;
    const FLOAT thumb = Along(m_lpThumb->GetStartPos());
    int position = m_nPos;
    if (touch < thumb) position -= m_nPage;
    if (touch > thumb) position += m_nPage;
    // A page past an end is clamped to that end, and the command is posted even if the position
    // stays the same.
    SetScrollPos(position);
    PostScrollCommand(ScrollCodes::kPageOrDrag);
  }
  GUI::OnMouseLButton(x, y, state);
}

void uiScrollBar::OnChildDragTest(HGUI child, Point* position, const Point& start) {
  // The base runs first, so the limits below have the last word on the position.
  GUI::OnChildDragTest(child, position, start);
  if (!m_lpThumb || child != m_lpThumb || !position) return;
  Rect world{};
  GetWorldRect(world);
  // Begin and end limit the thumb's leading edge, so its own size comes off the far end. The bar's
  // edge stands in for a missing button.
  const FLOAT thumbSize = AlongSize(m_lpThumb);
  const FLOAT begin =
      m_lpLast ? Along(m_lpLast->GetWorldPos()) + AlongSize(m_lpLast) : (m_bVertical ? world.top : world.left);
  const FLOAT end =
      m_lpNext ? Along(m_lpNext->GetWorldPos()) - thumbSize : (m_bVertical ? world.bottom : world.right) - thumbSize;
  double sx = 1, sy = 1;
  accumulatedScale(this, sx, sy);
  const double scale = m_bVertical ? sy : sx;
  const double length = end - begin;
  // The track shrinks around its middle: begin 100, end 300 and scale 0.5 give 100 + 0.5 * 200 *
  // 0.5 = 150 to 150 + 100 = 250.
  const auto scaledBegin = static_cast<FLOAT>(begin + (1 - scale) * length * 0.5);
  const auto scaledEnd = scaledBegin + static_cast<FLOAT>(static_cast<int>(length * scale));
  FLOAT& along = m_bVertical ? position->y : position->x;
  FLOAT& across = m_bVertical ? position->x : position->y;
  // std::clamp needs an upper bound not below the lower one; the max ensures that when the thumb
  // is longer than the track, and pins it to the begin.
  along = std::clamp(along, scaledBegin, std::max(scaledBegin, scaledEnd));
  across = m_bVertical ? start.x : start.y;
  // With no track or no scale there is no position to follow.
  const FLOAT track = m_bVertical ? m_fTrackY : m_fTrackX;
  if (track <= 0 || scale == 0) return;
  // With scaled begin 150, scale 0.5, track 200 and range 100, a thumb at 200 gives 50 / 100 * 100
  // = 50.
  const int followed =
      std::clamp(static_cast<int>((along - scaledBegin) / (scale * track) * m_nRange), 0, std::max(m_nRange, 0));
  if (followed == m_nPos) return;
  // Stored directly, because SetScrollPos would place the thumb again in the middle of the drag.
  m_nPos = followed;
  PostScrollCommand(ScrollCodes::kPageOrDrag);
}

void uiScrollBar::OnChildDragDrop(HGUI child) {
  if (m_lpThumb && child == m_lpThumb) PostScrollCommand(ScrollCodes::kThumbReleased);
  GUI::OnChildDragDrop(child);
}

UINT uiScrollBar::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd == WidgetCodes::kClick && m_nRange > 0 && from) {
    if (from == m_lpLast) {
      SetScrollPos(m_nPos - m_nLine);
      PostScrollCommand(ScrollCodes::kLineBack);
    } else if (from == m_lpNext) {
      SetScrollPos(m_nPos + m_nLine);
      PostScrollCommand(ScrollCodes::kLineOn);
    }
  }
  return GUI::OnChildCommand(from, cmd, w, l);
}

// Stores the pointers and no more; call SetScrollRange afterwards to switch the parts and place
// the thumb.
void uiScrollBar::SetParts(uiButton* last, uiButton* thumb, uiButton* next) {
  m_lpLast = last;
  m_lpThumb = thumb;
  m_lpNext = next;
}

BOOL uiScrollBar::SetScrollRange(int range, int page, int line) {
  if (range <= 0) {
    m_nRange = 0;
  } else {
    m_nRange = range;
    m_nPage = page <= 0 ? kDefaultPage : std::min(page, range);
    m_nLine = line <= 0 ? kDefaultLine : std::min(line, range);
  }
  const BOOL on = m_nRange > 0 ? TRUE : FALSE;
  for (uiButton* button : {m_lpLast, m_lpNext}) {
    if (!button) continue;
    button->SetEnabled(on);
    button->SetRender(on);
  }
  if (m_lpThumb) {
    m_lpThumb->SetEnabled(on);
    m_lpThumb->SetRender(on);
    m_lpThumb->SetDragDrop(on);
    SetRender(m_lpThumb->IsRender());
  }
  // Setting the old position again fits it to the new range: 80 becomes 50 when the range drops to
  // 50.
  SetScrollPos(m_nPos);
  return TRUE;
}

BOOL uiScrollBar::SetScrollPos(int position) {
  m_nPos = m_nRange <= 0 || position < 0 ? 0 : std::min(position, m_nRange);
  UpdateScrollBar();
  return TRUE;
}

BOOL uiScrollBar::SetVertical(int vertical) {
  m_bVertical = vertical ? 1 : 0;
  return TRUE;
}

void uiScrollBar::UpdateScrollBar() {
  if (!m_lpThumb) return;
  const double fraction = m_nRange > 0 ? static_cast<double>(m_nPos) / m_nRange : 0;
  const FLOAT lastStart = m_lpLast ? Along(m_lpLast->GetStartPos()) : 0;
  const FLOAT lastSize = m_lpLast ? AlongSize(m_lpLast) : 0;
  const FLOAT nextStart = m_lpNext ? Along(m_lpNext->GetStartPos()) : AlongSize(this);
  // With the last button at 0 and 20 wide, the next at 130 and a thumb of 10, the travel is 100;
  // position 30 of 100 then puts the thumb at 30 + 0 + 20 = 50.
  const int travel = static_cast<int>(nextStart - lastStart - lastSize - AlongSize(m_lpThumb));
  (m_bVertical ? m_fTrackY : m_fTrackX) = static_cast<FLOAT>(travel);
  const auto along = static_cast<FLOAT>(static_cast<int>(static_cast<int>(fraction * travel) + lastStart + lastSize));
  const Point thumb = m_lpThumb->GetStartPos();
  m_lpThumb->SetStartPos(m_bVertical ? thumb.x : along, m_bVertical ? along : thumb.y);
  m_lpThumb->SetVisible(m_nRange > 0 && travel > 0 ? TRUE : FALSE);
  SetRender(m_lpThumb->IsRender());
}

void uiScrollBar::PostScrollCommand(UINT code) {
  SendChildCommand(m_bVertical ? WidgetCodes::kVertScroll : WidgetCodes::kHorzScroll, static_cast<UINT>(m_nPos), code);
}
