#pragma once
// The fixture of the card view suites: the table widget fixture with the
// card resources (res_cards.xml) and faces (CardConfig.xml: group 1 cards
// 40 x 56 with every layer, group 2 100 wide, group 3 60 wide), the face
// map read afresh for every case and the card pool emptied after it.
//
//   class HandTest : public CardsTest {};
//   TEST_F(HandTest, Rows) {
//     uiPlayCards* hand = MakeHand(1);
//     hand->SetCards({1, 2, 3}, TRUE);
//   }

#include "table/cards/uiCard.h"
#include "table/cards/uiPlayCards.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <gtest/gtest.h>

#include <vector>

class CardsTest : public TableWidgetTest {
 protected:
  static constexpr float kCardW = 40;
  static constexpr float kCardH = 56;

  void SetUp() override {
    TableWidgetTest::SetUp();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_cards.xml"));
    uiCard::ResetCardProp();
  }

  void TearDown() override {
    TableWidgetTest::TearDown();
    uiCard::ClearListCards();
    uiCard::ResetCardProp();
  }

  // A hand of the group at (x, y) of the layer's root, its commands to the
  // fixture's owner; no animation unless the case sets a slow style.
  template <typename Hand = uiPlayCards>
  Hand* MakeHand(BYTE group, FLOAT x = 100, FLOAT y = 300, BYTE style = SlowStyles::kAtOnce) {
    auto* hand = new Hand();
    EXPECT_TRUE(hand->Create("hand", 0, 0, owner, nullptr));
    EXPECT_TRUE(top->AppendChild(hand, x, y));
    hand->SetSlowStyle(style);
    hand->SetGroupID(group, FALSE);
    hand->SetPopupSpacing(0);
    return hand;
  }

  static std::vector<uiCard*> Cards(const uiPlayCards* hand) {
    std::vector<uiCard*> cards;
    hand->GetCardPtrs(cards);
    return cards;
  }
  // The start x of every card child.
  static std::vector<float> Xs(const uiPlayCards* hand) {
    std::vector<float> xs;
    for (uiCard* card : Cards(hand)) xs.push_back(card->GetStartPosX());
    return xs;
  }
  static std::vector<float> Ys(const uiPlayCards* hand) {
    std::vector<float> ys;
    for (uiCard* card : Cards(hand)) ys.push_back(card->GetStartPosY());
    return ys;
  }
  static TCARDS Faces(uiPlayCards* hand) {
    TCARDS faces;
    hand->GetCards(faces);
    return faces;
  }
  // The centre of a card in window space.
  static Point Centre(const GUI* card) {
    const Point at = card->GetWorldPos();
    return {at.x + card->GetGuiW() / 2, at.y + card->GetGuiH() / 2};
  }
};
