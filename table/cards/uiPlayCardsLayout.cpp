// uiPlayCards: suit breaks, content size, resize, arrangement, spreading
// and the positions derived from them.
#include "table/cards/uiPlayCards.h"

#include "table/cards/uiCard.h"

#include "GUI/Source/GuiHelpers.h"

#include <algorithm>
#include <numeric>

// Every measurement here starts from the group's card size. When it is not available the callers
// give up early and leave their outputs or fields as they were.
BOOL uiPlayCards::CardSize(FLOAT& width, FLOAT& height) const {
  return uiCard::GetCardSize(m_nGroupID, width, height);
}

// Position is the index of the first card of a new suit, so callers ask about k + 1 to learn
// whether extra space follows card k.
BOOL uiPlayCards::IsSuitBreak(UINT position) const {
  return m_tSuitData.bHaveSuits && m_tSuitData.mapBreaks.count(position) ? TRUE : FALSE;
}

// Width of a full row at the base spacing: with a limit of 11, a base of 30 and a card 100 wide it
// is 30 * 10 + 100 = 400. The early return keeps the previous maximum.
void uiPlayCards::CalMaxSize() {
  FLOAT cw = 0, ch = 0;
  if (!CardSize(cw, ch) || m_nLineLimit == 0 || m_nColsSpacing == 0) return;
  m_fMaxWidth = static_cast<FLOAT>(m_nBaseColsSpacing) * static_cast<FLOAT>(m_nLineLimit - 1) + cw;
  m_fMaxHeight = ch;
}

// Records where the suit changes in the opening row and raises the maximum width if the suit gaps
// need more than a plain full row. CalMaxSize has to run first, because it overwrites m_fMaxWidth.
// The early return above the reset keeps the old suit data.
void uiPlayCards::CalSuitMaxSize() {
  std::vector<uiCard*> cards;
  GetCardPtrs(cards);
  FLOAT cw = 0, ch = 0;
  if (cards.empty() || !CardSize(cw, ch) || m_nLineLimit == 0 || m_nColsSpacing == 0) return;
  CalMaxSize();
  m_tSuitData.reset();
  // Only the first row of the layout: the opening row of a multi-row hand.
  const auto count = static_cast<UINT>(cards.size());
  // 20 cards at a limit of 13 open with 20 % 13 = 7 cards. A count that is a multiple of the limit
  // gives 0 and leaves the suit data cleared.
  const UINT length = count < m_nLineLimit ? count : count % m_nLineLimit;
  if (length == 0) return;
  int gaps = 0;
  BYTE suit = cards[0]->GetSuitID();
  for (UINT k = 0; k < length; ++k) {
    if (cards[k]->GetSuitID() == suit) continue;
    m_tSuitData.mapBreaks[k] = 1;
    gaps += m_nSuitSpacing;
    suit = cards[k]->GetSuitID();
  }
  const FLOAT width = static_cast<FLOAT>(gaps) + static_cast<FLOAT>(m_nBaseColsSpacing) * static_cast<FLOAT>(length - 1) + cw;
  m_tSuitData.vctRowGaps.push_back(gaps);
  m_tSuitData.bHaveSuits = m_tSuitData.mapBreaks.empty() ? 0 : 1;
  m_fMaxWidth = std::max(m_fMaxWidth, width);
}

// Measures n cards, or the cards held when n is 0, and returns the column spacing used. With adapt
// set the spacing may exceed m_nMaxColsSpacing, which gives the size of the control itself;
// without it the spacing is capped, which gives the size of the drawn content. Without a card size
// it returns 0 and leaves width and height untouched, so callers preset them.
UINT uiPlayCards::GetSizeByCards(FLOAT& width, FLOAT& height, UINT n, BOOL adapt) {
  FLOAT cw = 0, ch = 0;
  if (!CardSize(cw, ch)) return 0;
  if (n == 0) {
    std::vector<uiCard*> cards;
    n = GetCardPtrs(cards);
  }
  if (n == 0) {
    width = height = 0;
    return 0;
  }
  const bool selfAdapt = IsColsSelfAdaption();
  UINT rows = 1, perRow = n, spacing = m_nColsSpacing;
  FLOAT extra = 0;
  bool adapted = false;
  if (m_nLineLimit != 0 && m_nLineLimit < n) {
    // Rounds up: 20 cards at a limit of 13 make (20 + 12) / 13 = 2 rows.
    rows = (n + m_nLineLimit - 1) / m_nLineLimit;
    perRow = m_nLineLimit;
    if (m_tSuitData.bHaveSuits && !m_tSuitData.vctRowGaps.empty()) {
      extra = static_cast<FLOAT>(*std::max_element(m_tSuitData.vctRowGaps.begin(), m_tSuitData.vctRowGaps.end()));
    }
    spacing = selfAdapt ? m_nBaseColsSpacing : m_nColsSpacing;
    adapted = selfAdapt;
  } else if (selfAdapt && n == 1) {
    spacing = m_nMaxColsSpacing != 0 ? m_nMaxColsSpacing : m_nColsSpacing;
    adapted = true;
  } else if (selfAdapt) {
    if (m_tSuitData.bHaveSuits) {
      const auto breaks = std::count_if(m_tSuitData.mapBreaks.begin(), m_tSuitData.mapBreaks.end(),
                                        [n](const auto& entry) { return entry.first < n; });
      extra = static_cast<FLOAT>(m_nSuitSpacing) * static_cast<FLOAT>(breaks);
    }
    // Spreads a single row over the maximum width: 500 wide, a card of 100, no suit gaps and 5
    // cards give 400 / 4 = 100 per column. The one-card case is taken earlier, so n - 1 is not 0
    // here.
    const FLOAT quotient = (m_fMaxWidth - cw - extra) / static_cast<FLOAT>(n - 1);
    // A quotient below the base (negative included) means no adaption.
    if (quotient < static_cast<FLOAT>(m_nBaseColsSpacing)) {
      spacing = m_nColsSpacing;
    } else {
      spacing = static_cast<UINT>(quotient);
      adapted = true;
    }
  }
  if (adapted && !adapt) spacing = std::min(spacing, m_nMaxColsSpacing);
  // A lone card has no columns to stretch, so the control is given the full width directly.
  if (perRow == 1 && adapt && selfAdapt) {
    width = m_fMaxWidth;
  } else {
    width = extra + cw + static_cast<FLOAT>(spacing) * static_cast<FLOAT>(perRow - 1);
  }
  // The popup spacing is included even when no card is checked, so checking one does not change
  // the height.
  height = ch + static_cast<FLOAT>(m_nLineSpacing) * static_cast<FLOAT>(rows - 1) + static_cast<FLOAT>(m_nPopupSpacing);
  return spacing;
}

// Suit data and the maximum width are refreshed first because GetSizeByCards reads both. The
// spacing it returns is then stored for later placement, capped for a single row. The cap tests
// the argument, so a call with 0 takes it whatever the number of cards held.
void uiPlayCards::ResizeByCards(UINT n) {
  CalSuitMaxSize();
  FLOAT width = GetGuiW(), height = GetGuiH();
  const UINT spacing = GetSizeByCards(width, height, n, TRUE);
  SetSize(static_cast<LONG>(width), static_cast<LONG>(height));
  if (IsColsSelfAdaption() && spacing != 0) {
    m_nColsSpacing = n <= m_nLineLimit ? std::min(spacing, m_nMaxColsSpacing) : spacing;
  }
}

// Top left corner of the content inside the control: layout 0 centres it, 1 puts it at the far
// edge, any other value at 0. Offsets are cut to whole units, so 500 against 301 gives 99.
Point uiPlayCards::ContentOrigin(UINT n) {
  FLOAT cw = GetGuiW(), ch = GetGuiH();
  GetSizeByCards(cw, ch, n, FALSE);
  const auto along = [](int layout, FLOAT own, FLOAT content) {
    if (layout == 0) return static_cast<FLOAT>(static_cast<int>((own - content) / 2));
    if (layout == 1) return static_cast<FLOAT>(static_cast<int>(own - content));
    return 0.0f;
  };
  return {along(m_nHorLayout, GetGuiW(), cw), along(m_nVerLayout, GetGuiH(), ch)};
}

// Lays out all shown cards again, either at once or by starting moves. ResizeByCards must come
// before the origin and the places are worked out, since it may change both the control's size and
// m_nColsSpacing. Only the immediate form reports completion here.
void uiPlayCards::ArrangePositionByCards(BOOL immediate, BOOL replace) {
  CancelDragCards();
  ResizeByCards(0);
  const bool animated = !immediate && m_nSlowStyle != SlowStyles::kAtOnce;
  if (animated) OnWillFlyCard();
  const std::vector<uiCard*> shown = ShownCards();
  for (uiCard* card : shown) card->ResetPositionMark();
  const auto n = static_cast<UINT>(shown.size());
  // The short row comes first: 20 cards at a limit of 13 are laid out as 7, then 13. 0 means there
  // is no short row to break after.
  const UINT opening = m_nLineLimit != 0 && n >= m_nLineLimit ? n % m_nLineLimit : 0;
  Point origin{0, 0};
  FLOAT cw = 0, ch = 0;
  if (n > 0) {
    cw = GetGuiW();
    ch = GetGuiH();
    GetSizeByCards(cw, ch, n, FALSE);
    origin = ContentOrigin(n);
  }
  // Both counters restart before any move is issued, so that they describe this arrangement alone.
  m_nMovingCount = m_nFinishedCount = 0;
  if (m_nCardFlag == CARD_FLAG_NORMAL) {
    FLOAT x = origin.x, y = origin.y;
    UINT inRow = 0;
    for (UINT k = 0; k < n; ++k) {
      uiCard* card = shown[k];
      // Unchecked cards sit lower by the popup spacing, which makes the checked ones stand out
      // upwards.
      const FLOAT ty = y + (card->IsCheckedCard() ? 0 : static_cast<FLOAT>(m_nPopupSpacing));
      if (animated) {
        card->SmartMoveTo(x, ty, card->GetSlowRates(), replace ? FALSE : TRUE);
        ++m_nMovingCount;
      } else {
        if (card->HaveRealCard()) {
          card->ResetHaveRealCard();
          card->SetCard(card->GetRealCard());
        }
        card->ClearPathPoint();
        card->SetStartPos(x, ty);
      }
      NextPlace(k, opening, inRow, x, y);
    }
  } else if (m_nCardFlag == CARD_FLAG_MOVEUP) {
    m_tUpData.ptStart = origin;
    m_tUpData.szSize = {cw, ch};
    m_nMovingCount = static_cast<int>(n);
    UpCardsAppendPath(m_tUpData.nNext++);
    m_nLastUpTime = static_cast<UINT>(GetTickCount());
    m_bUpStepping = true;
  }
  // The gaps of an earlier widening no longer match the new places; empty means uniform spacing to
  // ArrangeWidenPosition.
  m_vctGaps.clear();
  if (!animated) ReportNotify();
}

// Advances x, y and inRow from card k to the place of card k + 1. A row ends when it is full or
// when the opening row is complete; with an opening of 7 the break comes after k = 6 and inRow
// starts again for the full rows.
void uiPlayCards::NextPlace(UINT k, UINT opening, UINT& inRow, FLOAT& x, FLOAT& y) const {
  ++inRow;
  if ((m_nLineLimit != 0 && inRow == m_nLineLimit) || (opening >= 1 && k + 1 == opening)) {
    y += static_cast<FLOAT>(m_nLineSpacing);
    x = 0;
    inRow = 0;
  } else {
    x += static_cast<FLOAT>(m_nColsSpacing) + (IsSuitBreak(k + 1) ? static_cast<FLOAT>(m_nSuitSpacing) : 0);
  }
}

// Splits total into k whole gaps that add up to it exactly, for a total of 0 or more. Leftover
// units go to the gaps next to the chosen card: 10 over 4 gives 2, 2, 3, 3 on its left side and 3,
// 3, 2, 2 on its right.
std::vector<int> uiPlayCards::CalColsByTotalWidth(int total, UINT k, BOOL leftSide) {
  if (k == 0) return {};
  const auto count = static_cast<int>(k);
  std::vector<int> gaps(k, total / count);
  int leftover = total % count;
  for (UINT i = 0; leftover > 0 && i < k; ++i, --leftover) {
    gaps[leftSide ? k - 1 - i : i] += 1;
  }
  return gaps;
}

// Spreads the cards around the given one by squeezing those farther away. The gap total on each
// side is kept, so the chosen card and both ends of the row hold their places. It applies to a
// single row with more cards than widened gaps, and not while cards are moving.
void uiPlayCards::ArrangeWidenPosition(GUI* widget) {
  if (!widget || !widget->TestKindOf(uiCard::GetThisClassInfo())) return;
  if (m_nWidenColsSpacing == 0 || m_nWidenColsCount == 0 || m_nMovingCount != 0) return;
  const std::vector<uiCard*> shown = ShownCards();
  const auto N = static_cast<UINT>(shown.size());
  if (m_nLineLimit != 0 && N > m_nLineLimit) return;
  if (N <= m_nWidenColsCount || m_nCanColsSpacing < m_nColsSpacing) return;
  UINT i = 0;
  GetCardPtrIndex(static_cast<uiCard*>(widget), i);
  // The clamp keeps N - 1 - i from wrapping below zero.
  i = std::min(i, N - 1);
  const int cols = static_cast<int>(m_nColsSpacing);
  const int minCols = static_cast<int>(m_nMinColsSpacing);
  const int widen = static_cast<int>(m_nWidenColsSpacing);
  const auto sum = [this](std::size_t from, std::size_t to) {
    int total = 0;
    for (std::size_t g = from; g < to && g < m_vctGaps.size(); ++g) total += static_cast<int>(m_vctGaps[g].x);
    return total;
  };
  // Totals come from the gaps of the last widening if there are any, so going from card to card
  // continues from the places now in use.
  const int L = m_vctGaps.empty() ? cols * static_cast<int>(i) : sum(0, i);
  const int R = m_vctGaps.empty() ? cols * static_cast<int>(N - 1 - i) : sum(i, m_vctGaps.size());
  const UINT W = m_nWidenColsCount;
  UINT c = 0, d = 0;
  // c gaps widen on the left and d on the right. An odd 3 gives 1 and 2; an even 4 gives 2 and 2,
  // or 1 and 3 when the card is in the left half.
  if (W % 2 == 1) {
    c = (W - 1) / 2;
    d = c + 1;
  } else {
    c = d = W / 2;
    if (i < N / 2 && c > 0) {
      --c;
      ++d;
    }
  }
  // One side's gaps: the far ones share what the near ones leave.
  const auto side = [&](UINT gapsCount, UINT nearCount, int total, bool left) {
    if (gapsCount <= nearCount) return CalColsByTotalWidth(total, gapsCount, left);
    if (static_cast<int>(gapsCount) * minCols >= total) return CalColsByTotalWidth(total, gapsCount, left);
    // Near gaps grow only as far as the far ones can shrink to the minimum. For 5 gaps totalling
    // 150, 2 of them near, a minimum of 10 and a widened gap of 50: min(150 - 30, 100) = 100, so
    // the near gaps are 50 each and the far three share 50.
    const int widened = std::min(total - minCols * static_cast<int>(gapsCount - nearCount), static_cast<int>(nearCount) * widen);
    std::vector<int> far = CalColsByTotalWidth(total - widened, gapsCount - nearCount, left);
    std::vector<int> near = CalColsByTotalWidth(widened, nearCount, left);
    if (left) {
      far.insert(far.end(), near.begin(), near.end());
      return far;
    }
    near.insert(near.end(), far.begin(), far.end());
    return near;
  };
  std::vector<int> gaps = side(i, c, L, true);
  const std::vector<int> right = side(N - 1 - i, d, R, false);
  gaps.insert(gaps.end(), right.begin(), right.end());
  m_vctGaps.clear();
  for (int gap : gaps) m_vctGaps.push_back({static_cast<FLOAT>(gap), 0});
  const Point origin = ContentOrigin(N);
  FLOAT x = origin.x;
  for (UINT k = 0; k < N; ++k) {
    uiCard* card = shown[k];
    const FLOAT y = origin.y + (card->IsCheckedCard() ? 0 : static_cast<FLOAT>(m_nPopupSpacing));
    if (m_nSlowStyle != SlowStyles::kAtOnce) {
      card->SmartMoveTo(x, y, m_nSlowRates, FALSE);
    } else {
      card->ClearPathPoint();
      card->SetStartPos(x, y);
    }
    // There are N - 1 gaps, so the last card has none. Suit spacing is added separately because
    // the stored gaps leave it out.
    if (k < m_vctGaps.size()) x += static_cast<FLOAT>(static_cast<int>(m_vctGaps[k].x));
    if (IsSuitBreak(k + 1)) x += static_cast<FLOAT>(m_nSuitSpacing);
  }
}

// Finds the widest spacing at which a full row still fits. A width of 1000, a margin of 40, a card
// of 100 and a limit of 11 give 860 / 10 = 86. Limits of 0 and 1 are refused because the divisor
// is the limit less one.
BOOL uiPlayCards::CalMaxCols(const Size& size, int toScreen, UINT& spacing) {
  FLOAT cw = 0, ch = 0;
  if (!CardSize(cw, ch) || m_nLineLimit <= 1) return FALSE;
  const long long room = static_cast<long long>(size.cx < 0 ? 0 : static_cast<UINT>(size.cx)) - toScreen -
                         static_cast<long long>(cw);
  // A parent too narrow for the screen margin and one card has no spacing.
  if (room <= 0) return FALSE;
  spacing = static_cast<UINT>(room / (m_nLineLimit - 1));
  return TRUE;
}

// Where the content begins, in the coordinates of the control's own start position; an empty hand
// yields that position itself.
Point uiPlayCards::GetCardPos() {
  const Point start = GetStartPos();
  const UINT n = CountCards();
  if (n == 0) return start;
  const Point origin = ContentOrigin(n);
  return {start.x + origin.x, start.y + origin.y};
}

// Offset of the content within the control once k more cards are held: the stretched size less the
// capped one, halved when centred. Height does not depend on the adapt flag, so y comes to 0. More
// than one row gives no offset.
Point uiPlayCards::GetAddCardPos(UINT k) {
  const UINT n = CountCards() + k;
  if (m_nLineLimit == 0 || n > m_nLineLimit) return {0, 0};
  FLOAT w1 = GetGuiW(), h1 = GetGuiH(), w0 = w1, h0 = h1;
  GetSizeByCards(w1, h1, n, TRUE);
  GetSizeByCards(w0, h0, n, FALSE);
  const auto half = [](FLOAT v) { return static_cast<FLOAT>(static_cast<int>(v / 2)); };
  switch (m_nHorLayout) {
    case 0: return {half(w1 - w0), half(h1 - h0)};
    case 1: return {w1 - w0, half(h1 - h0)};
    case -1: return {0, half(h1 - h0)};
    default: return {0, 0};
  }
}
