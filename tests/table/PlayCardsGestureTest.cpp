// Touch on a hand of cards: taps, rectangle selection, dragging checked
// cards out and dropping them; completion reports, the move-up on the
// toolkit's clock and sort orders.

#include "table/cards/CardCodes.h"
#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiDragCards.h"
#include "table/cards/uiPlayCards.h"
#include "table/cards/uiSlowLayer.h"

#include "CardsTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Five cards 1-5 at (100, 300), 20 apart: card k covers x 100 + 20k to
// 140 + 20k and y 300 to 356; rectangle selection from 10 units on.
class GestureTest : public CardsTest {
 protected:
  // SetCards with TRUE puts the cards in place at once, so a test can press on them without
  // running frames first.
  uiPlayCards* Hand() {
    uiPlayCards* hand = MakeHand(1);
    hand->SetCheckRect(1);
    hand->SetMinColsSpacing(10);
    hand->SetCards({1, 2, 3, 4, 5}, TRUE);
    return hand;
  }
  // The faces in the hand's card order (GetCardPtrs).
  static TCARDS Ordered(const uiPlayCards* hand) {
    TCARDS faces;
    for (uiCard* card : Cards(hand)) faces.push_back(card->GetCard());
    return faces;
  }
  // The result follows the order of the hand, not the order of checking: with 1 and 3 checked
  // first and 2 added by a sweep, it reads 1, 2, 3.
  static TCARDS Checked(const uiPlayCards* hand) {
    TCARDS faces;
    hand->GetCheckedCards(faces);
    return faces;
  }
  // Press at (x0, 320), move to (x1, 320) and let a frame pass, release
  // at (x1, 250) above the cards, where no card takes the click.
  void Sweep(float x0, float x1) {
    Down(x0, 320);
    Move(x1, 320);
    frames(1);
    Up(x1, 250);
  }
};

TEST_F(GestureTest, TapTogglesTheCardAndReportsIt) {
  uiPlayCards* hand = Hand();
  Tap(105, 320);
  EXPECT_EQ(Checked(hand), (TCARDS{1}));
  Tap(105, 320);
  EXPECT_EQ(Checked(hand), TCARDS{});
  // The last field is 1 for the tap that checks the card and 0 for the tap that unchecks it. Each
  // tap also sends a GUICMD_BUTTON, and neither counts as a rectangle selection.
  EXPECT_EQ(owner->Of(CardCodes::kCardClick),
            (std::vector<Command>{{"hand", CardCodes::kCardClick, 0, 1}, {"hand", CardCodes::kCardClick, 0, 0}}));
  const std::vector<Command> states = owner->Of(GUICMD_BUTTON);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0], (Command{"hand", GUICMD_BUTTON, BUTTON_CLICKED, 1}));
  EXPECT_TRUE(owner->Of(CardCodes::kRectChecked).empty());
}

struct RectCase {
  const char* name;
  TCARDS before;  // checked before the sweep
  float from, to;
  TCARDS after;
  // Whether the sweep has to send exactly one kRectChecked; otherwise it must send none.
  bool reported;  // 2027
};

// GoogleTest prints the parameter through this operator, so a failure shows the case name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const RectCase& c) { return out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class RectangleTest : public GestureTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectangleTest, SweepsAcrossTheCards) {
  const RectCase& c = GetParam();
  uiPlayCards* hand = Hand();
  for (uiCard* card : Cards(hand)) {
    for (BYTE face : c.before) {
      // Checks the starting cards directly, without touch, so that the sweep is the one gesture in
      // the test.
      if (card->GetCard() == face) hand->SwitchCheckedCard(card, TRUE, TRUE);
    }
  }
  Sweep(c.from, c.to);
  EXPECT_EQ(Checked(hand), c.after);
  EXPECT_EQ(owner->Of(CardCodes::kRectChecked).size(), c.reported ? 1u : 0u);
  // Demands an empty rectangle after a reported sweep; for the other cases the right-hand side
  // makes the line hold whatever the rectangle is.
  EXPECT_TRUE(IsRectEmpty(&hand->GetCheckedRect()) == (c.reported ? TRUE : FALSE) || !c.reported);
  // The marks must be gone after the release in unreported cases too.
  for (uiCard* card : Cards(hand)) EXPECT_EQ(card->GetOverlayLayer()->GetAlphaNow(), 0);
}

// Visible strips are 20 wide, so 105 to 165 reaches card 4, which starts at 160. From 102 to 115
// is long enough but touches card 1 alone, and a single card is left as it was. If at least one
// covered card is unchecked, all covered cards end up checked; if all were checked, they are all
// cleared. From 105 to 112 is 7 units, under the threshold of 10.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, RectangleTest,
    ::testing::Values(RectCase{"oneCard", {}, 102, 115, {}, false},
                      RectCase{"fourCards", {}, 105, 165, {1, 2, 3, 4}, true},
                      RectCase{"backwards", {}, 185, 125, {2, 3, 4, 5}, true},
                      RectCase{"oneOfThreeUnchecked", {1, 3}, 105, 145, {1, 2, 3}, true},
                      RectCase{"threeChecked", {1, 2, 3}, 105, 145, {}, true},
                      RectCase{"tooShort", {}, 105, 112, {}, false}));

TEST_F(GestureTest, TheRectangleMarksCoveredUncheckedCards) {
  uiPlayCards* hand = Hand();
  Down(105, 320);
  Move(145, 320);
  frames(1);
  std::vector<int> marks;
  for (uiCard* card : Cards(hand)) marks.push_back(card->GetOverlayLayer()->GetAlphaNow());
  // The pointer at 145 is inside card 3, whose strip starts at 140, so three cards are marked
  // while the touch is still down.
  EXPECT_EQ(marks, (std::vector<int>{60, 60, 60, 0, 0}));
  // The right edge follows the pointer, but the left edge is 101, just inside card 1, and not the
  // press at 105. A level sweep still gets a height of 1, so the rectangle does not count as
  // empty.
  EXPECT_EQ(hand->GetCheckedRect(), (Rect{101, 320, 145, 321}));
  Up(145, 250);
}

TEST_F(GestureTest, VisibleRectanglesOfRowsAndSpreadGaps) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetLineLimit(3);
  hand->SetCards({1, 2, 3, 4}, TRUE);  // an opening row of 1, then 3
  const std::vector<uiCard*> cards = Cards(hand);
  Rect first = hand->GetCardRect(0, cards[0], 4, 1, 1);
  // The opening row's last card keeps its width; cut to the line spacing.
  EXPECT_EQ(first.right - first.left, kCardW);
  EXPECT_EQ(first.bottom - first.top, 16);
  Rect second = hand->GetCardRect(1, cards[1], 4, 1, 1);
  // Card 3 covers all but 20 of this card's width, while no row lies below to cut its height.
  EXPECT_EQ(second.right - second.left, 20);
  EXPECT_EQ(second.bottom - second.top, kCardH);
  Rect last = hand->GetCardRect(3, cards[3], 4, 0.5f, 0.5f);
  // The scale shrinks the rectangle around its centre: at one half, a card 40 wide gives 20,
  // starting 10 further right.
  EXPECT_EQ(last.right - last.left, kCardW / 2);
  EXPECT_EQ(last.left, cards[3]->GetWorldPosX() + kCardW / 4);
  // A card still on its way counts where it goes.
  cards[1]->AutoMoveToEx(cards[1]->GetStartPosX() + 30, cards[1]->GetStartPosY(), 3, FALSE);
  EXPECT_EQ(hand->GetCardRect(1, cards[1], 4, 1, 1).left, second.left + 30);
}

TEST_F(GestureTest, ScaledToNothingDrawsNoRectangle) {
  uiPlayCards* hand = Hand();
  Down(105, 320);
  // The scale drops to 0 between press and move. The same sweep from 105 to 165 selects four cards
  // in the fourCards case, so the scale is what keeps the rectangle empty here.
  hand->SetScaleX(0);
  Move(165, 320);
  frames(1);
  EXPECT_TRUE(IsRectEmpty(&hand->GetCheckedRect()));
  Up(165, 250);
}

// Starts with cards 2 and 3 checked and a hidden drag group tied to the hand, so a drag group that
// becomes visible shows that cards were dragged out.
class DragTest : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    hand = Hand();
    drag = MakeWidget<uiDragCards>("drag", 0, 0);
    top->AppendChild(drag, 0, 0);
    drag->SetGroupID(1, FALSE);
    drag->SetVisible(FALSE);
    hand->SetDragCards(drag);
    // Faces 1 to 5 stand in order, so face - 1 is the card's index.
    for (BYTE face : {2, 3}) hand->SwitchCheckedCard(Cards(hand)[face - 1], TRUE, TRUE);
  }
  // Press on checked card 2 and leave the cards.
  void DragOut() {
    // x 125 is in the visible strip of card 2, 120 to 140. The move then ends outside the cards,
    // which reach x 220 and start at y 300.
    Down(125, 320);
    Move(300, 200);
    frames(1);
  }
  uiPlayCards* hand = nullptr;
  uiDragCards* drag = nullptr;
};

TEST_F(DragTest, LeavingTheCardsDragsTheCheckedOnesOut) {
  DragOut();
  EXPECT_TRUE(drag->IsVisible());
  EXPECT_TRUE(drag->IsDragging());
  TCARDS faces;
  drag->GetCards(faces);
  EXPECT_EQ(faces, (TCARDS{2, 3}));
  // Two cards 20 apart are 20 + 40 = 60 wide, so centring on the pointer takes 30 off its x.
  EXPECT_EQ(drag->GetSize(), (Size{20 + kCardW, kCardH}));
  // Centred on the pointer, resting on it.
  EXPECT_EQ(drag->GetWorldPos(), (Point{300 - 30, 200 - kCardH}));
  // The place to fly back to is where the group first appeared, and later moves of the pointer do
  // not change it.
  EXPECT_EQ(drag->GetPosWillFly(), (Point{270, 144}));
  EXPECT_EQ(drag->GetPlayCards(), hand);
  EXPECT_EQ(drag->GetOwner(), hand);
}

TEST_F(DragTest, DropAboveTheHandReportsAndStays) {
  DragOut();
  Move(320, 150);
  Up(320, 150);
  EXPECT_EQ(owner->Of(CardCodes::kDropAbove), (std::vector<Command>{{"hand", CardCodes::kDropAbove, 0, 0}}));
  // The group flies back by itself within the same 12 frames when dropped on the hand. Here it has
  // to wait where it was dropped until FlyDragCards is called.
  frames(12);
  EXPECT_TRUE(drag->IsVisible());
  EXPECT_EQ(drag->GetWorldPos(), (Point{290, 150 - kCardH}));
  EXPECT_TRUE(hand->FlyDragCards(1));
  EXPECT_FALSE(drag->IsVisible());
}

TEST_F(DragTest, DropOnTheHandFliesBackFading) {
  DragOut();
  // x 300 is right of the last card, but y 330 is level with the hand, and that is enough to avoid
  // a kDropAbove report.
  Move(300, 330);
  Up(300, 330);
  EXPECT_TRUE(owner->Of(CardCodes::kDropAbove).empty());
  EXPECT_TRUE(drag->IsAutoMoving());
  frames(12);
  EXPECT_EQ(drag->GetStartPos(), (Point{270, 144}));
  EXPECT_FALSE(drag->IsVisible());
  // Coming back changes no checks, so the same cards can be dragged out again.
  EXPECT_EQ(Checked(hand), (TCARDS{2, 3}));
}

TEST_F(DragTest, WithoutADragGroupOnlyTheMarksClear) {
  hand->SetDragCards(nullptr);
  // With no drag group set the call returns FALSE, and the drag below moves nothing and keeps both
  // checks.
  EXPECT_FALSE(hand->FlyDragCards(0));
  DragOut();
  Up(300, 200);
  EXPECT_FALSE(drag->IsVisible());
  EXPECT_EQ(Checked(hand), (TCARDS{2, 3}));
}

// --- Completion -------------------------------------------------------------------------

TEST_F(GestureTest, NotifyIdsAreReportedOnce) {
  uiPlayCards* hand = MakeHand(1, 100, 300, SlowStyles::kGlide);
  hand->SetNotifyID(3);
  // Setting a new id while 3 is still pending reports 3 at once, so a replaced id is not lost.
  hand->SetNotifyID(5);
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd), (std::vector<Command>{{"hand", CardCodes::kFlyEnd, 0, 3}}));
  hand->SetCards({1, 2}, FALSE);
  hand->ArrangePositionByCards(FALSE, TRUE);
  EXPECT_EQ(hand->GetMovingCount(), 2u);
  // Runs one frame more than the path of a glide has points, so both cards have arrived and the
  // completion has been reported.
  frames(static_cast<int>(hand->GetSlowRates()) + 1);
  const std::vector<Command> ends = owner->Of(CardCodes::kFlyEnd);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[1], (Command{"hand", CardCodes::kFlyEnd, 0, 5}));
  EXPECT_EQ(hand->GetNotifyID(), 0);
  EXPECT_EQ(hand->GetMovingCount(), 0u);
  // Reports the given id directly, although no card is moving and no id is pending.
  hand->SendAllCardFlyEnd(9);
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd).back(), (Command{"hand", CardCodes::kFlyEnd, 0, 9}));
  // An empty hand clears the pending id without a report.
  hand->SetNotifyID(4);
  hand->SetCards(TCARDS{}, TRUE);
  // The three reports are those for 3, 5 and 9.
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd).size(), 3u);
}

// --- Move-up and sort orders ---------------------------------------------------------------

TEST_F(GestureTest, MoveUpRevealsCardByCardOnTheClock) {
  uiPlayCards* source = MakeHand(1);
  source->SetCards({1, 2, 3}, TRUE);
  uiPlayCards* target = MakeHand(1, 100, 100, SlowStyles::kGlide);
  target->SetCaption("target");
  TFLYCARDDATA order;
  order.vctCards = {1, 2, 3};
  // Entry i is the sort key of card i: card 1 gets 2, card 2 gets 0 and card 3 gets 1, which gives
  // the order 2, 3, 1.
  order.vctOrder = {2, 0, 1};
  order.lpTarget = target;
  order.nNotifyID = 7;
  EXPECT_EQ(source->FlyCards(order, 1), 1);
  // FlyCards switches the target to move-up order and empties the source before any frame has run.
  EXPECT_EQ(target->GetCardFlag(), CARD_FLAG_MOVEUP);
  EXPECT_EQ(source->CountCards(), 0u);
  const auto steps = [&] {
    std::vector<UINT> indexes;
    // The third field of a kUpStep report is the step's index; the fourth carries the notify id.
    for (const Command& c : owner->Of(CardCodes::kUpStep)) indexes.push_back(std::get<2>(c));
    return indexes;
  };
  // The first step comes with the call itself and does not wait for the clock.
  EXPECT_EQ(steps(), (std::vector<UINT>{0}));
  frames(14);  // 233 ms: not yet
  EXPECT_EQ(steps(), (std::vector<UINT>{0}));
  // The fifteenth frame brings the clock to 250 ms and the second step with it; fifteen more bring
  // the third.
  frames(1);
  EXPECT_EQ(steps(), (std::vector<UINT>{0, 1}));
  frames(15);
  EXPECT_EQ(steps(), (std::vector<UINT>{0, 1, 2}));
  EXPECT_EQ(std::get<3>(owner->Of(CardCodes::kUpStep).back()), 7u);
  frames(30);
  EXPECT_EQ(steps(), (std::vector<UINT>{0, 1, 2}));  // none past the end
  EXPECT_EQ(owner->Of(CardCodes::kFlyEnd), (std::vector<Command>{{"target", CardCodes::kFlyEnd, 0, 7}}));
  EXPECT_EQ(Ordered(target), (TCARDS{2, 3, 1}));  // listed in the new order
  const std::vector<float> xs = Xs(target);
  const std::vector<float> expected{0, 20, 40};
  // The cards got here by gliding, so their positions are compared with a tolerance.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xs.at(i), expected[i], 1e-4);
}

TEST_F(GestureTest, MoveUpOrderMustCoverTheShownCards) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetCards({1, 2, 3}, TRUE);
  hand->SetCardFlag(CARD_FLAG_MOVEUP);
  // Two keys for three cards: the order is refused as a whole and the old one stays.
  hand->InitUpCardSortIndex({1, 0});
  EXPECT_EQ(Ordered(hand), (TCARDS{1, 2, 3}));
  hand->InitUpCardSortIndex({1, 0, 0});  // of duplicate keys the later card wins
  // Cards 2 and 3 share key 0, so card 3 takes the place and card 2 drops out of the list.
  EXPECT_EQ(Ordered(hand), (TCARDS{3, 1}));
}

TEST_F(GestureTest, SortUpCardsSetsSuitsAndTheNextOrder) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetCards({1, 2, 3}, TRUE);
  EXPECT_TRUE(hand->SortUpCards({{2, 0, 1}, {5, 6}}));
  std::vector<int> suits;
  for (uiCard* card : Cards(hand)) suits.push_back(card->GetSuitID());
  // The suit list is shorter than the hand, so the third card keeps suit 0.
  EXPECT_EQ(suits, (std::vector<int>{5, 6, 0}));
  EXPECT_EQ(Ordered(hand), (TCARDS{1, 2, 3}));  // nothing arranged, normal order
  hand->SetCardFlag(CARD_FLAG_MOVEUP);
  // The order given to SortUpCards was stored all along and applies once the move-up flag is set.
  EXPECT_EQ(Ordered(hand), (TCARDS{2, 3, 1}));
  hand->SetCardFlag(2);
  EXPECT_EQ(Ordered(hand), TCARDS{});
}

}  // namespace
