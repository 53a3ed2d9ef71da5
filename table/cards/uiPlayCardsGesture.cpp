// uiPlayCards: the touch gesture, rectangle selection, the drag group,
// completion reports, the move-up and the child commands.
#include "table/cards/uiPlayCards.h"

#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiDragCards.h"

#include "GUI/Source/GuiHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The product of the scales of the widget and all its ancestors.
FLOAT ScaleAbove(const GUI* widget, bool horizontal) {
  FLOAT scale = 1;
  for (const GUI* at = widget; at; at = at->GetParent()) scale *= horizontal ? at->GetScaleX() : at->GetScaleY();
  return scale;
}

// What is still to go on the widget's pending path.
Point PathLeft(const GUI* widget) {
  Point end{};
  // Without a pending path there is no end point to measure from, so the distance is zero.
  if (widget->CountPathPoint(&end) == 0) return {0, 0};
  const Point start = widget->GetStartPos();
  return {end.x - start.x, end.y - start.y};
}

}  // namespace

namespace VFX {

// left = smaller x, top = smaller y, right = larger x, bottom = larger y.
Rect RectangleByLineSegment(const Point& a, const Point& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace VFX

// Gesture ----------------------------------------------------------------------------

BOOL uiPlayCards::HintTestCards(FLOAT x, FLOAT y) const {
  for (uiCard* card : AllCards()) {
    if (card->IsRender() && card->TestPointIn(x, y)) return TRUE;
  }
  return FALSE;
}

void uiPlayCards::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  if (!IsCapture()) {
    GUI::OnCursorDown(id, x, y);
    return;
  }
  if (!m_bCheckRect) return;
  // UpdateGesture reads the pointer through GetCursorPos too, so the press point and later
  // positions share one coordinate system; the arguments serve only the base class.
  const Point at = GetCursorPos();
  if (!HintTestCards(at.x, at.y)) return;
  m_bPressed = 1;
  m_fPressX = at.x;
  m_fPressY = at.y;
}

void uiPlayCards::OnCursorUp(UINT, FLOAT, FLOAT) {
  if (!IsCapture() || !m_bPressed) return;
  // The press state is cleared before the drag test, so a release that ends a drag also leaves the
  // next press a clean start.
  m_bPressed = 0;
  m_nFirstCard = 0;
  m_bPressChecked = 0;
  const uiDragCards* drag = GetDragCards();
  if (drag && drag->IsDragging()) return;
  // The owner hears of a selection only when cards were switched, which takes a rectangle over at
  // least two of them.
  if (SetCheckedRect(nullptr, TRUE)) SendChildCommand(CardCodes::kRectChecked, 0, 0);
}

BOOL uiPlayCards::OnUpdate(FLOAT dt) {
  if (m_bUpStepping) {
    const auto now = static_cast<UINT>(GetTickCount());
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFFB to 5 is 10
    // ms. At most one step runs per update, and only after more than the delay has passed.
    if (static_cast<int>(now - m_nLastUpTime) > m_nUpFlyDelay) {
      m_nLastUpTime = now;
      UpCardsAppendPath(m_tUpData.nNext++);
      // Steps past the end do nothing.
      if (m_tUpData.nNext >= m_tUpData.vctOld.size()) m_bUpStepping = false;
    }
  }
  // The gesture is polled here on each update while the press lasts, so it also follows cards that
  // move under a resting pointer.
  if (m_bPressed) UpdateGesture();
  return GUI::OnUpdate(dt);
}

void uiPlayCards::UpdateGesture() {
  const Point cursor = GetCursorPos();
  uiDragCards* drag = GetDragCards();
  // A press that entered a checked card first becomes a drag once the pointer is off all shown
  // cards. Clearing the flag makes this happen once per press; until then the code below may still
  // draw a rectangle.
  if (m_bPressChecked && !HintTestCards(cursor.x, cursor.y)) {
    m_bPressChecked = 0;
    if (drag) {
      drag->SetVisible(TRUE);
      TCARDS checked;
      GetCheckedCards(checked);
      drag->SetCards(checked);
      // Placed after SetCards so that the size read is that of the filled group. Its bottom centre
      // sits at the pointer: a group of 200 by 100 with the pointer at (300, 400) goes to (200,
      // 300).
      drag->SetWorldPos(cursor.x - drag->GetGuiW() / 2, cursor.y - drag->GetGuiH());
      drag->SetDragging();
      // Must follow SetWorldPos, as it records the start position that call has just set.
      drag->SetPosWillFly(drag->GetStartPos());
      SetCheckedRect(nullptr, FALSE);
    }
    for (uiCard* card : ShownCards()) card->SetCheckedMark(FALSE);
    return;
  }
  const FLOAT scale = ScaleAbove(this, true);
  // A hand scaled to nothing has no rectangle to draw.
  if (scale == 0) return;
  // The distance is brought into the hand's own units before the comparison: 30 on screen at a
  // scale of 0.5 counts as 60. Shorter movements remain a tap.
  if (std::fabs(m_fPressX - cursor.x) / scale < static_cast<FLOAT>(m_nMinColsSpacing)) return;
  if (drag && drag->IsDragging()) return;
  // Kept as a handle, so a first card that has gone since the press yields null and no rectangle
  // is drawn.
  const GUI* first = FromHandle(m_nFirstCard);
  if (!first) return;
  Rect area{};
  first->GetWorldRectInScale(area);
  // The rectangle is anchored one unit inside the left edge the first card will have at the end of
  // its path, not at the pressed x. It thus stays on that card while the spreading moves it.
  const FLOAT a = area.left + scale * PathLeft(first).x + 1;
  Rect rect = VFX::RectangleByLineSegment(cursor, {a, m_fPressY});
  const bool noWidth = rect.left == rect.right, noHeight = rect.top == rect.bottom;
  if (noWidth && noHeight) return;
  // An empty rectangle intersects nothing, so a purely horizontal or vertical stroke is made one
  // unit thick.
  if (noWidth) rect.right += 1;
  if (noHeight) rect.bottom += 1;
  SetCheckedRect(&rect, FALSE);
}

// Rectangle selection ------------------------------------------------------------------

Rect uiPlayCards::GetCardRect(UINT position, uiCard* card, UINT count, FLOAT scaleX, FLOAT scaleY) const {
  const FLOAT column = position < m_vctGaps.size() ? m_vctGaps[position].x : static_cast<FLOAT>(m_nColsSpacing);
  Rect rect{};
  card->GetWorldRect(rect);
  const Point left = PathLeft(card);
  // The card shrinks around its centre: a width of 100 at a scale of 0.5 moves the left edge by 25
  // and leaves a width of 50, cut to whole units.
  const double width = rect.right - rect.left, height = rect.bottom - rect.top;
  const double l = rect.left + left.x + (1 - scaleX) * width / 2;
  const double t = rect.top + left.y + (1 - scaleY) * height / 2;
  rect.left = static_cast<FLOAT>(l);
  rect.top = static_cast<FLOAT>(t);
  rect.right = rect.left + static_cast<FLOAT>(static_cast<long long>(width * scaleX));
  rect.bottom = rect.top + static_cast<FLOAT>(static_cast<long long>(height * scaleY));
  const bool last = position + 1 >= count;
  if (m_nLineLimit != 0) {
    // The length of a short opening row, or -1 while everything fits in one row. With 25 cards and
    // a limit of 10 it is 5, so card 4 keeps its full width as the right end of that row.
    const long long r = count > m_nLineLimit ? count % m_nLineLimit : -1;
    if (!last && (r <= 0 || position != r - 1)) rect.right = rect.left + column * scaleX;
    // Cards with a row below them show only the line spacing. In the same example these are
    // positions 0 to 14, and the last ten keep their full height.
    if (r > 0 && position < std::max<long long>(r, static_cast<long long>(count) - m_nLineLimit)) {
      rect.bottom = rect.top + static_cast<FLOAT>(m_nLineSpacing) * scaleY;
    }
  } else if (!last) {
    rect.right = rect.left + column * scaleX;
  }
  return rect;
}

BOOL uiPlayCards::SetCheckedRect(const Rect* rect, BOOL finish) {
  const FLOAT sx = ScaleAbove(this, true), sy = ScaleAbove(this, false);
  const std::vector<uiCard*> all = AllCards();
  const auto count = static_cast<UINT>(all.size());
  if (rect) {
    // UpdateGesture passes the rectangle on each update, so a resting pointer ends here without
    // testing every card again.
    if (EqualRect(rect, &m_rcCheck)) return TRUE;
    m_rcCheck = *rect;
    for (UINT p = 0; p < count; ++p) {
      uiCard* card = all[p];
      if (!card->IsRender() || card->IsCheckedCard()) continue;
      const Rect visible = GetCardRect(p, card, count, sx, sy);
      // Sets the mark as well as removing it, so cards drop out of the preview when the rectangle
      // shrinks.
      card->SetCheckedMark(IntersectRect(nullptr, &visible, &m_rcCheck));
    }
    return TRUE;
  }
  if (!finish) {
    m_rcCheck = {0, 0, 0, 0};
    return TRUE;
  }
  if (IsRectEmpty(&m_rcCheck)) return FALSE;
  // The cards are collected first and switched afterwards, because switching moves them and would
  // change the rectangles still to be tested.
  std::vector<uiCard*> checked, unchecked;
  for (UINT p = 0; p < count; ++p) {
    uiCard* card = all[p];
    if (!card->IsRender()) continue;
    card->SetCheckedMark(FALSE);
    const Rect visible = GetCardRect(p, card, count, sx, sy);
    if (!IntersectRect(nullptr, &visible, &m_rcCheck)) continue;
    (card->IsCheckedCard() ? checked : unchecked).push_back(card);
  }
  // One card is no rectangle selection and is left to the click command; its preview mark is
  // already off.
  if (checked.size() + unchecked.size() < 2) return FALSE;
  // Checked cards come down only when the rectangle holds no unchecked one. Three cards with one
  // checked: the first stroke raises the other two, a second one lowers all three.
  if (!unchecked.empty()) {
    for (uiCard* card : unchecked) SwitchCheckedCard(card, TRUE, FALSE);
  } else {
    for (uiCard* card : checked) SwitchCheckedCard(card, FALSE, FALSE);
  }
  m_rcCheck = {0, 0, 0, 0};
  return TRUE;
}

// Drag group ---------------------------------------------------------------------------------

void uiPlayCards::SetDragCards(uiDragCards* group) {
  m_nDragCards = group ? group->GetHandle() : 0;
  if (!group) return;
  group->BringToTop();
  group->SetPlayCards(this);
  group->SetOwner(this);
}

uiDragCards* uiPlayCards::GetDragCards() const {
  GUI* group = FromHandle(m_nDragCards);
  // The kind is tested before the cast, and a handle with no widget gives null, so callers must
  // test the result.
  return group && group->TestKindOf(uiDragCards::GetThisClassInfo()) ? static_cast<uiDragCards*>(group) : nullptr;
}

void uiPlayCards::CancelDragCards() {
  // Cleared even when nothing is being dragged, so a press still held cannot start a drag
  // afterwards.
  m_bPressChecked = 0;
  uiDragCards* group = GetDragCards();
  if (!group || !group->IsDragging()) return;
  group->CancelDragging();
  group->SetVisible(FALSE);
}

BOOL uiPlayCards::FlyDragCards(int mode) {
  uiDragCards* group = GetDragCards();
  if (!group) return FALSE;
  if (mode == 0) {
    group->FlyCards(10);
  } else {
    group->SetVisible(FALSE);
  }
  return TRUE;
}

// Completion -----------------------------------------------------------------------------------

void uiPlayCards::ReportNotify() {
  if (m_nNotifyID == 0) return;
  const int id = m_nNotifyID;
  // Cleared before sending, so an owner that sets a new id while handling the command does not
  // lose it, and the old id is not reported twice.
  m_nNotifyID = 0;
  SendChildCommand(CardCodes::kFlyEnd, 0, static_cast<DWORD>(id));
}

// Sends the given value directly and leaves a pending notify id untouched.
void uiPlayCards::SendAllCardFlyEnd(int value) { SendChildCommand(CardCodes::kFlyEnd, 0, static_cast<DWORD>(value)); }

void uiPlayCards::CompleteFlight() {
  ReportNotify();
  OnAllCardFlyEnd();
  m_nMovingCount = 0;
}

// Move-up ------------------------------------------------------------------------------------------

void uiPlayCards::InitUpCardSortIndex(const std::vector<BYTE>& order) {
  const std::vector<uiCard*> shown = ShownCards();
  // Needs exactly one key per shown card; otherwise the earlier move-up data stays as it was.
  if (order.empty() || order.size() != shown.size()) return;
  for (uiCard* card : shown) {
    if (m_nSlowStyle == SlowStyles::kFadeIn) card->SetAlpha(0);
    if (m_nSlowStyle == SlowStyles::kFadeOut) card->SetAlpha(255);
    card->BringToBottom();
  }
  FileUpOrder(shown, order);
}

void uiPlayCards::FileUpOrder(const std::vector<uiCard*>& cards, const std::vector<BYTE>& keys) {
  std::map<BYTE, uiCard*> filed;
  // The map sorts by key: cards A, B, C with keys 3, 1, 2 give the new order B, C, A. The caller
  // must supply at least as many keys as cards, as the index is not checked.
  for (std::size_t i = 0; i < cards.size(); ++i) filed[keys[i]] = cards[i];
  // Also returns nNext to 0 and clears the content's start and size, so these have to be filled in
  // after filing.
  m_tUpData.reset();
  for (uiCard* card : cards) m_tUpData.vctOld.push_back(card->GetHandle());
  for (const auto& [key, card] : filed) m_tUpData.vctNew.push_back(card->GetHandle());
}

void uiPlayCards::UpCardsAppendPath(UINT index) {
  if (m_tUpData.vctOld.size() <= index) return;
  SendChildCommand(CardCodes::kUpStep, index, static_cast<DWORD>(m_nNotifyID));
  // Preset with the hand's size, because GetSizeByCards leaves both values alone when the card
  // size is unknown.
  FLOAT cw = GetGuiW(), ch = GetGuiH();
  GetSizeByCards(cw, ch, index + 1, FALSE);
  const std::vector<UINT> firstOld(m_tUpData.vctOld.begin(), m_tUpData.vctOld.begin() + index + 1);
  std::vector<uiCard*> revealed;
  for (UINT handle : m_tUpData.vctNew) {
    GUI* widget = FromHandle(handle);
    // Walking the new order but admitting only the first index + 1 cards of the old one yields the
    // revealed cards already sorted. Cards that were removed or moved to another parent are
    // skipped.
    if (widget && widget->GetParent() == this && std::find(firstOld.begin(), firstOld.end(), handle) != firstOld.end()) {
      revealed.push_back(static_cast<uiCard*>(widget));
    }
  }
  if (GUI* current = FromHandle(m_tUpData.vctOld[index]); current && current->GetParent() == this) {
    auto* card = static_cast<uiCard*>(current);
    if (m_nSlowStyle == SlowStyles::kFadeIn) card->AutoFaceIn(card->GetSlowRates(), 0);
    if (m_nSlowStyle == SlowStyles::kFadeOut) card->AutoFaceOut(card->GetSlowRates(), 0);
  }
  const UINT shown = CountCards();
  const UINT opening = m_nLineLimit != 0 && shown >= m_nLineLimit ? shown % m_nLineLimit : 0;
  // Centres the revealed part in the full content: a start of 20, a full width of 400 and a
  // revealed width of 100 give 170.
  FLOAT x = std::trunc(m_tUpData.ptStart.x + (m_tUpData.szSize.cx - cw) * 0.5f);
  FLOAT y = std::trunc(m_tUpData.ptStart.y + (m_tUpData.szSize.cy - ch) * 0.5f);
  UINT inRow = 0;
  for (UINT k = 0; k < revealed.size(); ++k) {
    uiCard* card = revealed[k];
    // Raised one after another, so each card lies over the one before it in the new order.
    card->BringToTop();
    if (m_nSlowStyle != SlowStyles::kAtOnce) {
      card->SmartMoveTo(x, y, card->GetSlowRates(), TRUE);
    } else {
      card->ClearPathPoint();
      card->SetStartPos(x, y);
    }
    NextPlace(k, opening, inRow, x, y);
  }
  // Cards placed at once have no path whose end could complete the flight, so the last step
  // reports the id itself.
  if (index + 1 == m_tUpData.vctOld.size() && m_nSlowStyle == SlowStyles::kAtOnce) ReportNotify();
}

BOOL uiPlayCards::SortUpCards(const TSORTUPCARDDATA& data) {
  const std::vector<uiCard*> all = AllCards();
  // Suits go by position among all cards, while the keys below go by shown cards only; a key list
  // of the wrong length is ignored.
  for (std::size_t p = 0; p < all.size() && p < data.vctSuits.size(); ++p) all[p]->SetSuitID(data.vctSuits[p]);
  const std::vector<uiCard*> shown = ShownCards();
  if (!data.vctOrder.empty() && data.vctOrder.size() == shown.size()) FileUpOrder(shown, data.vctOrder);
  return TRUE;
}

// Child commands ------------------------------------------------------------------------------------

UINT uiPlayCards::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  uiCard* card = from && from->TestKindOf(uiCard::GetThisClassInfo()) && from->GetParent() == this
                     ? static_cast<uiCard*>(from)
                     : nullptr;
  switch (cmd) {
    case CardCodes::kPassOn:
      SendChildCommand(cmd, w, l);
      break;
    case CardCodes::kMoveEnd:
      if (m_nCardFlag == CARD_FLAG_NORMAL) {
        ++m_nFinishedCount;
        // With five cards moving, the fifth end completes the flight; with none counted, any end
        // does.
        if (m_nMovingCount == 0 || m_nFinishedCount >= m_nMovingCount) CompleteFlight();
      } else if (m_nCardFlag == CARD_FLAG_MOVEUP && m_nMovingCount != 0 && from &&
                 !m_tUpData.vctOld.empty() && from->GetHandle() == m_tUpData.vctOld.back()) {
        CompleteFlight();
      }
      break;
    case CardCodes::kCardEnter:
      if (!card) break;
      // Only the first card entered during a press counts; OnCursorUp resets the handle for the
      // next one.
      if (m_bPressed && m_nFirstCard == 0) {
        m_nFirstCard = card->GetHandle();
        if (card->IsCheckedCard()) m_bPressChecked = 1;
      }
      ArrangeWidenPosition(card);
      break;
    case CardCodes::kCardClick:
      if (!card) break;
      if (w == BUTTON_CLICKED) {
        UINT position = 0;
        if (GetCardPtrIndex(card, position)) {
          SwitchCheckedCard(card, card->IsCheckedCard() ? FALSE : TRUE, FALSE);
          // The state is read again after the switch, so the owner receives the new one.
          SendChildCommand(CardCodes::kCardClick, position, card->IsCheckedCard() ? 1 : 0);
        }
      }
      SendChildCommand(GUICMD_BUTTON, w, l);
      break;
    case CardCodes::kDropAbove:
      // The test for null matters: without a drag group GetDragCards is null as well and would
      // match a missing sender.
      if (from && from == GetDragCards()) SendChildCommand(CardCodes::kDropAbove, 0, 0);
      break;
    default:
      break;
  }
  return 0;
}
