// uiPlayCards: fly orders between hands and their styles.
#include "table/cards/uiPlayCards.h"

#include "table/cards/uiCard.h"

#include <cstdlib>

namespace {

// Fly-mode values: 0-7 the three flags of FlyCards07 from their bits,
// 11-20 and 21-30 groups of (value - 10) or (value - 20).
constexpr int kSameSpeedBit = 4;
constexpr int kTogetherBit = 2;
constexpr int kRestartBit = 1;
constexpr int kLastFlagMode = 7;
constexpr int kRestartGroupBase = 10;
constexpr int kGroupBase = 20;
constexpr int kLastGroupMode = 30;
constexpr int kFlyModeRandom = 0;
constexpr int kFlyModeUp = 1;

// No fly delay for the card.
constexpr long kNoIndex = -1;

}  // namespace

UINT uiPlayCards::FlySpeed(BOOL sameSpeed) const {
  if (sameSpeed) return m_nSlowRates;
  // An empty or reversed range has only its minimum to offer.
  if (m_nMaxFlyRate <= m_nMinFlyRate) return m_nMinFlyRate;
  // The maximum itself is never drawn: 3 and 30 leave remainders of 0 to 26, so rates of 3 to 29.
  return m_nMinFlyRate + static_cast<UINT>(lrand48() % (m_nMaxFlyRate - m_nMinFlyRate));
}

template <typename Index>
void uiPlayCards::FlyOrder(const TFLYCARDDATA& order, UINT speedRates, bool randomSpeed, bool fade, Index index) {
  uiPlayCards* target = order.lpTarget;
  for (std::size_t i = 0; i < order.vctCards.size(); ++i) {
    const BYTE face = order.vctCards[i];
    uiCard* card = PickCardPtr(face, FALSE, FALSE);
    if (!card) continue;
    // Read before the card joins the target, so that the ratio below compares its old width with
    // its new one: 60 before and 90 after give about 0.67.
    const FLOAT memo = card->GetGuiW();
    card->SetGroupID(target->GetGroupID(), FALSE);
    if (i < order.vctSuits.size()) card->SetSuitID(order.vctSuits[i]);
    // PickCardPtr may hand back a card with another face; only a target with IsMoveReal set has
    // the ordered face written onto it.
    if (target->IsMoveReal()) card->SetCard(face);
    if (!target->AppendChild(card, 0, 0)) {
      // PickCardPtr has already detached the card, so without this it would belong to no hand and
      // never return to the pool.
      uiCard::RecycleOneCard(card);
      continue;
    }
    const long delay = index(i);
    if (delay >= 0) card->SetFlyCard(static_cast<UINT>(delay));
    const UINT rates = randomSpeed ? FlySpeed(FALSE) : speedRates;
    card->SetSlowRates(rates);
    card->SetCheckedCard(FALSE, TRUE);
    card->SetSlowOwner(target);
    const FLOAT width = card->GetGuiW();
    card->SetSlowScale(width != 0 ? memo / width : 1.0f);
    // The move-up asks for no fade here, because InitUpCardSortIndex sets the alpha and
    // UpCardsAppendPath starts the fades.
    if (!fade) continue;
    const UINT points = card->CountPathPoint(nullptr);
    if (target->GetSlowStyle() == SlowStyles::kFadeIn) {
      card->SetAlpha(0);
      card->AutoFaceIn(rates, points);
    } else if (target->GetSlowStyle() == SlowStyles::kFadeOut) {
      card->SetAlpha(255);
      card->AutoFaceOut(rates, points);
    }
  }
}

void uiPlayCards::FinishOrder(const TFLYCARDDATA& order, bool moveUp) {
  uiPlayCards* target = order.lpTarget;
  ArrangePositionByCards(FALSE, FALSE);
  if (moveUp) target->InitUpCardSortIndex(order.vctOrder);
  // The id must be in place before the target is arranged, since ReportNotify sends nothing while
  // it is 0.
  target->SetNotifyID(static_cast<int>(order.nNotifyID));
  target->ArrangePositionByCards(FALSE, FALSE);
}

template <typename Index>
BOOL uiPlayCards::FlyFlagged(const std::vector<TFLYCARDDATA>& orders, bool randomSpeed, Index index) {
  long earlier = 0;
  for (const TFLYCARDDATA& order : orders) {
    if (!order.lpTarget) {
      DeleteCards(order.vctCards, TRUE);
      continue;
    }
    order.lpTarget->SetCardFlag(CARD_FLAG_NORMAL);
    FlyOrder(order, m_nSlowRates, randomSpeed, true, [&](std::size_t i) { return index(i, earlier); });
    FinishOrder(order, false);
    // Counts the listed cards, found or not; orders without a target add nothing.
    earlier += static_cast<long>(order.vctCards.size());
  }
  return TRUE;
}

BOOL uiPlayCards::FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL sameSpeed, BOOL together, BOOL restart) {
  // For orders of 3 and 2 cards the delays are 1, 2, 3 then 4, 5 with both flags off, 1, 2, 3 then
  // 1, 2 with restart alone, and 0, 0, 0 then 3, 3 with together alone. With both on, no card gets
  // a delay.
  return FlyFlagged(orders, !sameSpeed, [&](std::size_t i, long earlier) {
    const long position = static_cast<long>(i) + 1;
    if (restart) return together ? kNoIndex : position;
    return together ? earlier : earlier + position;
  });
}

BOOL uiPlayCards::FlyCards11To30(const std::vector<TFLYCARDDATA>& orders, UINT group, BOOL restart) {
  if (group == 0) return FALSE;
  return FlyFlagged(orders, false, [&](std::size_t i, long earlier) {
    // Integer division rounds down to the start of the group, which is why a group of 0 is refused
    // above. Seven cards in groups of 3 get 0, 0, 0, 6, 6, 6, 12; without restart the next order
    // begins at 14.
    const long base = static_cast<long>(i / group * group);
    return restart ? 2 * base : 2 * (base + earlier);
  });
}

BOOL uiPlayCards::FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) {
  for (const TFLYCARDDATA& order : orders) {
    if (!order.lpTarget) {
      DeleteCards(order.vctCards, TRUE);
      continue;
    }
    order.lpTarget->SetCardFlag(CARD_FLAG_MOVEUP);
    FlyOrder(order, m_nSlowRates, false, false, [](std::size_t) { return kNoIndex; });
    FinishOrder(order, true);
  }
  return TRUE;
}

int uiPlayCards::FlyCards(const std::vector<TFLYCARDDATA>& orders, int mode) {
  if (mode == kFlyModeUp) {
    FlyCardsUp(orders);
    return 1;
  }
  if (mode != kFlyModeRandom) return 1;
  if (m_vctFlyModes.empty()) return 0;
  // A style outside 0 to 7 and 11 to 30 flies nothing, yet the answer is still 1.
  const int style = m_vctFlyModes[static_cast<std::size_t>(lrand48()) % m_vctFlyModes.size()];
  if (style >= 0 && style <= kLastFlagMode) {
    // A set bit turns its flag off: style 0 has all three on, style 5 only together.
    FlyCards07(orders, (style & kSameSpeedBit) == 0, (style & kTogetherBit) == 0, (style & kRestartBit) == 0);
  } else if (style > kRestartGroupBase && style <= kGroupBase) {
    FlyCards11To30(orders, static_cast<UINT>(style - kRestartGroupBase), TRUE);
  } else if (style > kGroupBase && style <= kLastGroupMode) {
    FlyCards11To30(orders, static_cast<UINT>(style - kGroupBase), FALSE);
  }
  return 1;
}

int uiPlayCards::FlyCards(const TFLYCARDDATA& order, int mode) {
  return FlyCards(std::vector<TFLYCARDDATA>{order}, mode);
}
