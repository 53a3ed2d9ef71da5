// Fly orders between hands: every style range with the fly delays it gives,
// random speeds under a fixed seed, the null target and the style lists
// that fly nothing.

#include "table/cards/CardCodes.h"
#include "table/cards/TFLYCARDDATA.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiPlayCards.h"

#include "CardsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

// A source of cards 1-6 and two gliding targets: order A takes 1-4,
// order B takes 5 and 6.
class FlyCardsTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    source = MakeHand(1, 100, 500);
    source->SetCards({1, 2, 3, 4, 5, 6}, TRUE);
    a = MakeHand(1, 100, 100, SlowStyles::kGlide);
    a->SetCaption("a");
    b = MakeHand(1, 500, 100, SlowStyles::kGlide);
    b->SetCaption("b");
  }
  std::vector<TFLYCARDDATA> Orders() const {
    TFLYCARDDATA toA, toB;
    toA.vctCards = {1, 2, 3, 4};
    toA.lpTarget = a;
    toA.nNotifyID = 11;
    toB.vctCards = {5, 6};
    toB.vctSuits = {9};
    toB.lpTarget = b;
    toB.nNotifyID = 12;
    return {toA, toB};
  }
  // The fly delay of every card of a target: its zero steps in front of
  // its glide of rates frames.
  std::vector<int> Delays(const uiPlayCards* hand) const {
    std::vector<int> delays;
    for (uiCard* card : Cards(hand)) {
      delays.push_back(static_cast<int>(card->CountPathPoint(nullptr)) - static_cast<int>(card->GetSlowRates()));
    }
    return delays;
  }
  uiPlayCards* source = nullptr;
  uiPlayCards* a = nullptr;
  uiPlayCards* b = nullptr;
};

struct StyleCase {
  int style;
  std::vector<int> delaysA;
  std::vector<int> delaysB;
};

std::ostream& operator<<(std::ostream& out, const StyleCase& c) { return out << "style" << c.style; }

class FlyStyleTest : public FlyCardsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(FlyStyleTest, GivesEachCardItsDelay) {
  const StyleCase& c = GetParam();
  source->SetFlyMode({c.style});
  EXPECT_EQ(source->FlyCards(Orders(), 0), 1);
  EXPECT_EQ(Faces(a), (TCARDS{1, 2, 3, 4}));
  EXPECT_EQ(Faces(b), (TCARDS{5, 6}));
  EXPECT_EQ(source->CountCards(), 0u);
  EXPECT_EQ(Delays(a), c.delaysA);
  EXPECT_EQ(Delays(b), c.delaysB);
  EXPECT_EQ(a->GetCardFlag(), CARD_FLAG_NORMAL);
  // The first card of B took the given suit; the second kept its own.
  EXPECT_EQ(Cards(b)[0]->GetSuitID(), 9);
  EXPECT_EQ(Cards(b)[1]->GetSuitID(), 0);
  // Both report when their last card has landed, in whichever order.
  frames(40);
  std::vector<Command> ends = owner->Of(CardCodes::kFlyEnd);
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<Command>{{"a", CardCodes::kFlyEnd, 0, 11}, {"b", CardCodes::kFlyEnd, 0, 12}}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FlyStyleTest,
    ::testing::Values(StyleCase{0, {0, 0, 0, 0}, {0, 0}},     // together, restart
                      StyleCase{1, {0, 0, 0, 0}, {4, 4}},     // together after the earlier orders
                      StyleCase{2, {1, 2, 3, 4}, {1, 2}},     // one by one, restart
                      StyleCase{3, {1, 2, 3, 4}, {5, 6}},     // one by one throughout
                      StyleCase{11, {0, 2, 4, 6}, {0, 2}},    // singles, restart
                      StyleCase{12, {0, 0, 4, 4}, {0, 0}},    // pairs, restart
                      StyleCase{22, {0, 0, 4, 4}, {8, 8}},    // pairs throughout
                      StyleCase{30, {0, 0, 0, 0}, {8, 8}}));  // tens throughout

TEST_F(FlyCardsTest, RandomSpeedsFollowTheSeed) {
  source->SetFlyMode({4});
  srand48(2026);
  lrand48();  // the style draw
  std::vector<UINT> expected;
  for (int i = 0; i < 6; ++i) expected.push_back(3 + static_cast<UINT>(lrand48() % 27));
  srand48(2026);
  source->FlyCards(Orders(), 0);
  std::vector<UINT> rates;
  for (const uiPlayCards* hand : {a, b}) {
    for (uiCard* card : Cards(hand)) rates.push_back(card->GetSlowRates());
  }
  EXPECT_EQ(rates, expected);
}

TEST_F(FlyCardsTest, AnEmptyRateRangeFliesAtTheMinimum) {
  source->SetFlyMode({4});
  source->SetMaxSlowRates(5);
  source->SetMinSlowRates(8);
  srand48(1);
  source->FlyCards(Orders(), 0);
  for (uiCard* card : Cards(a)) EXPECT_EQ(card->GetSlowRates(), 8u);
}

TEST_F(FlyCardsTest, ANullTargetDeletesItsCardsAndTheOthersStillFly) {
  std::vector<TFLYCARDDATA> orders = Orders();
  orders[0].lpTarget = nullptr;
  source->FlyCards07(orders, TRUE, TRUE, TRUE);
  EXPECT_EQ(Faces(source), TCARDS{});
  EXPECT_EQ(Faces(a), TCARDS{});
  EXPECT_EQ(Faces(b), (TCARDS{5, 6}));
  EXPECT_EQ(uiCard::CountListCards(), 4u);
}

TEST_F(FlyCardsTest, StyleListsThatFlyNothing) {
  source->SetFlyMode({9});
  EXPECT_EQ(source->FlyCards(Orders(), 0), 1);
  EXPECT_EQ(source->CountCards(), 6u);
  source->SetFlyMode({});
  EXPECT_EQ(source->FlyCards(Orders(), 0), 0);
  EXPECT_EQ(source->FlyCards(Orders(), 5), 1);
  EXPECT_EQ(source->CountCards(), 6u);
}

TEST_F(FlyCardsTest, CardsTravelFromTheirOldPlaceAndTakeTheTargetsLook) {
  b->SetGroupID(2, FALSE);  // cards 100 wide
  b->SetMoveReal(0);
  TFLYCARDDATA order;
  order.vctCards = {6};
  order.lpTarget = b;
  source->FlyCards07({order}, TRUE, TRUE, TRUE);
  uiCard* card = Cards(b)[0];
  EXPECT_EQ(card->GetWorldPos(), (Point{100 + 20 * 5, 500}));  // back at its mark
  EXPECT_FLOAT_EQ(card->GetSlowScale(), 0.4f);
  EXPECT_EQ(card->GetGuiW(), 100);
  EXPECT_EQ(card->GetSlowOwner(), b);
  EXPECT_EQ(card->GetCard(), 6);
  frames(11);
  EXPECT_EQ(card->GetWorldPos(), (Point{500, 100}));
}

TEST_F(FlyCardsTest, AnOrderIntoAnInstantHandReportsAtOnce) {
  uiPlayCards* still = MakeHand(1, 300, 100, SlowStyles::kAtOnce);
  still->SetCaption("still");
  TFLYCARDDATA order;
  order.vctCards = {2};
  order.lpTarget = still;
  order.nNotifyID = 7;
  source->FlyCards(order, 1);
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd), (std::vector<Command>{{"still", CardCodes::kFlyEnd, 0, 7}}));
}

}  // namespace
