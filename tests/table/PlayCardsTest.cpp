// The hand of cards: rows and suit gaps, self-adapting spacing, checking,
// the add and remove forms, picking cards for a flight, spreading around
// the pointer and the derived positions.

#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiCard.h"
#include "table/cards/uiSlowLayer.h"
#include "table/cards/uiPlayCards.h"

#include "CardsTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

// Checks where a hand puts its cards and which cards it keeps, mostly by comparing exact positions
// or face lists. HandOf builds a hand of faces counted from 1, Suits gives the cards suits and
// lays them out again, and Spaced and Join write down the expected x positions. The parameterized
// fixtures derived from this one run a single test body over tables for adapted spacing, list
// changes and alignment.
class PlayCardsTest : public CardsTest {
 protected:
  // n cards showing 1, 2, ... of group 1 at once.
  uiPlayCards* HandOf(UINT n, UINT lineLimit = 0) {
    uiPlayCards* hand = MakeHand(1);
    // Set before the cards arrive, so that the first layout already breaks the rows. With 0 the
    // hand stays in one row.
    hand->SetLineLimit(lineLimit);
    TCARDS faces(n);
    std::iota(faces.begin(), faces.end(), 1);
    hand->SetCards(faces, TRUE);
    return hand;
  }
  // The empty first list leaves the order alone. SortUpCards records the suits without moving
  // anything, so the arrangement has to follow it.
  static void Suits(uiPlayCards* hand, const std::vector<BYTE>& suits) {
    hand->SortUpCards({{}, suits});
    hand->ArrangePositionByCards(TRUE, TRUE);
  }
};

std::vector<float> Spaced(float from, float step, int count) {
  std::vector<float> xs;
  for (int i = 0; i < count; ++i) xs.push_back(from + step * static_cast<float>(i));
  return xs;
}

// The first list is taken by value and extended, so calls can be nested to write one row after
// another.
std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- Rows and suit gaps ---------------------------------------------------------

TEST_F(PlayCardsTest, TwentyCardsOfEightPerRowOpenWithFour) {
  uiPlayCards* hand = HandOf(20, 8);
  // A suit change inside the second row is not scanned.
  std::vector<BYTE> suits(20, 1);
  // The opening row takes indexes 0 to 3, so index 6 is the third card of the second row.
  suits[6] = 2;
  Suits(hand, suits);
  EXPECT_FALSE(hand->GetSuitData().bHaveSuits);
  EXPECT_EQ(Xs(hand), Join(Spaced(0, 20, 4), Join(Spaced(0, 20, 8), Spaced(0, 20, 8))));
  std::vector<float> ys(4, 0);
  // resize fills the new entries alone: indexes 0 to 3 stay 0, 4 to 11 get 16 and 12 to 19 get 32.
  ys.resize(12, 16);
  ys.resize(20, 32);
  EXPECT_EQ(Ys(hand), ys);
  EXPECT_EQ(hand->GetSize(), (Size{40 + 20 * 7, 56 + 16 * 2}));
}

TEST_F(PlayCardsTest, SixteenCardsOfEightHaveNoSuitGaps) {
  uiPlayCards* hand = HandOf(16, 8);
  std::vector<BYTE> suits(16, 1);
  // This change is in the first row, but 16 cards fill two rows of 8 with no shorter opening row,
  // and no gap opens either.
  suits[3] = 2;
  Suits(hand, suits);
  EXPECT_FALSE(hand->GetSuitData().bHaveSuits);
  EXPECT_EQ(Xs(hand), Join(Spaced(0, 20, 8), Spaced(0, 20, 8)));
}

TEST_F(PlayCardsTest, SuitBreaksOpenGapsThatTheWidthLeavesOut) {
  uiPlayCards* hand = HandOf(13, 20);
  Suits(hand, {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3});
  EXPECT_EQ(hand->GetSuitData().mapBreaks, (std::map<UINT, BYTE>{{3, 1}, {5, 1}}));
  // A break adds 4 to every card after it. Card 3 would stand at 60 and stands at 64; card 5 would
  // stand at 104 and, after two breaks, stands at 108.
  EXPECT_EQ(Xs(hand), Join(Spaced(0, 20, 3), Join(Spaced(64, 20, 2), Spaced(108, 20, 8))));
  // The last card ends at 108 + 140 + 40 = 288, while the reported width is 280: the two gaps of 4
  // are not counted.
  EXPECT_EQ(hand->GetGuiW(), 40 + 20 * 12);

  // The same suits without a line limit are not scanned, so the row stays even.
  uiPlayCards* single = HandOf(13, 0);
  Suits(single, {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3});
  EXPECT_FALSE(single->GetSuitData().bHaveSuits);
  EXPECT_EQ(Xs(single), Spaced(0, 20, 13));
}

// --- Self-adapting spacing ---------------------------------------------------------

struct AdaptCase {
  const char* name;
  // Upper bound for the adapted spacing.
  UINT maxCols;
  UINT layoutSpacing;  // the spacing between neighbouring cards
  // Where the first card starts; above 0 when the cap leaves the row narrower than the hand.
  float firstX;
};

std::ostream& operator<<(std::ostream& out, const AdaptCase& c) { return out << c.name; }

class SelfAdaptTest : public PlayCardsTest, public ::testing::WithParamInterface<AdaptCase> {};

TEST_P(SelfAdaptTest, StretchesElevenCardsToTheWidestRow) {
  const AdaptCase& c = GetParam();
  uiPlayCards* hand = MakeHand(2);  // cards 100 wide
  hand->SetColsSpacing(40);
  hand->SetLineLimit(14);
  // The widest row is 14 cards at the base spacing: 100 + 13 x 40.
  EXPECT_EQ(hand->GetMaxSize().cx, 620);
  hand->SetMaxColsSpacing(c.maxCols);
  EXPECT_TRUE(hand->IsColsSelfAdaption());
  hand->SetCards(TCARDS(11, 7), TRUE);
  // Eleven cards have ten gaps, so filling 620 takes (620 - 100) / 10 = 52. A cap of 60 lets that
  // through and a cap of 45 cuts it.
  EXPECT_EQ(hand->GetColsSpacing(), c.layoutSpacing);
  EXPECT_EQ(Xs(hand), Spaced(c.firstX, static_cast<float>(c.layoutSpacing), 11));
  // The width stays that of the widest row even when the capped cards do not fill it.
  EXPECT_EQ(hand->GetGuiW(), 620);
}

INSTANTIATE_TEST_SUITE_P(Caps, SelfAdaptTest,
                         ::testing::Values(AdaptCase{"uncapped", 60, 52, 0},
                                           // (620 - (100 + 45 x 10)) / 2
                                           AdaptCase{"capped", 45, 45, 35}));

TEST_F(PlayCardsTest, SelfAdaptionNeedsAMaxAboveTheBase) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetColsSpacing(40);
  hand->SetMaxColsSpacing(30);
  // A maximum of 30 is below the base spacing of 40, so there is nothing to stretch and adaption
  // stays off.
  EXPECT_FALSE(hand->IsColsSelfAdaption());
  EXPECT_EQ(hand->GetWidenColsSpacing(), 0u);
}

TEST_F(PlayCardsTest, NegativeAdaptedSpacingKeepsTheColumnSpacing) {
  // No column spacing, so no widest row: the quotient is negative.
  uiPlayCards* hand = MakeHand(1);
  hand->SetColsSpacing(0);
  hand->SetLineLimit(5);
  hand->SetMaxColsSpacing(30);
  hand->SetCards({1, 2, 3}, TRUE);
  // The spacing is unsigned, so storing a negative quotient would give a huge number. It keeps 0
  // instead, and the three cards lie on top of each other.
  EXPECT_EQ(hand->GetColsSpacing(), 0u);
  EXPECT_EQ(Xs(hand), (std::vector<float>{0, 0, 0}));
}

// --- Checking ----------------------------------------------------------------------------

TEST_F(PlayCardsTest, CheckingRaisesTheFirstUncheckedCardsOfEachFace) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetPopupSpacing(20);
  hand->SetCards({5, 7, 5, 5}, TRUE);
  EXPECT_EQ(Ys(hand), (std::vector<float>(4, 20)));
  // Two 5s are asked for and three are in the hand: the ones at indexes 0 and 2 rise from y 20 to
  // 0, and the last stays down.
  EXPECT_EQ(hand->SetCheckedCards(TCARDS{5, 5}), 2u);
  EXPECT_EQ(Ys(hand), (std::vector<float>{0, 20, 0, 20}));
  TCARDS checked;
  EXPECT_EQ(hand->GetCheckedCards(checked), 2u);
  EXPECT_EQ(checked, (TCARDS{5, 5}));
  EXPECT_EQ(hand->GetCheckedCardsEx(checked), 3u);
  // This form also returns the unchecked 7 that lies between the two checked cards. The list
  // passed in is replaced, not added to.
  EXPECT_EQ(checked, (TCARDS{5, 7, 5}));
  BYTE unchecked[4] = {};
  // Two cards are unchecked, but the count passed in limits the copy to one.
  EXPECT_EQ(hand->GetUnCheckedCards(unchecked, 1), 1u);
  EXPECT_EQ(unchecked[0], 7);
  EXPECT_EQ(hand->ClearCheckedCards(), 2u);
  EXPECT_EQ(hand->CountCheckedCards(), 0u);
  // An already unchecked card stays where it is.
  EXPECT_FALSE(hand->SwitchCheckedCard(Cards(hand)[1], FALSE, TRUE));
  EXPECT_EQ(Cards(hand)[1]->GetStartPosY(), 20);
  EXPECT_FALSE(hand->SwitchCheckedCard(nullptr, TRUE, TRUE));
}

TEST_F(PlayCardsTest, AnimatedCheckMovesFromThePathsEnd) {
  uiPlayCards* hand = MakeHand(1, 100, 300, SlowStyles::kGlide);
  hand->SetPopupSpacing(20);
  hand->SetCards({1, 2}, TRUE);
  uiCard* card = Cards(hand)[0];
  card->AutoMoveToEx(0, 10, 4, FALSE);  // on its way up from y 20 to y 10
  hand->SwitchCheckedCard(card, TRUE, FALSE);
  // The check replaces the rest of the four-step path with a new one of full length.
  EXPECT_EQ(card->CountPathPoint(nullptr), hand->GetSlowRates());
  frames(static_cast<int>(hand->GetSlowRates()));
  EXPECT_EQ(card->GetStartPosX(), 0);
  // The path was to end at y 10 and the popup is 20, so the new end is -10. Measuring from the
  // card's place at that moment would give 0.
  EXPECT_NEAR(card->GetStartPosY(), -10, 1e-4);
}

// --- Adding and removing -------------------------------------------------------------------

struct ListCase {
  const char* name;
  // Makes one change to the hand and returns what the tested method returned.
  std::function<UINT(uiPlayCards*)> change;
  UINT result;
  TCARDS faces;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.name; }

class CardListTest : public PlayCardsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(CardListTest, ChangesTheHand) {
  const ListCase& c = GetParam();
  uiPlayCards* hand = MakeHand(1);
  hand->SetCards({1, 2, 3}, TRUE);
  // Face 2 is checked for the deleteChecked case.
  hand->SetCheckedCards(TCARDS{2});
  EXPECT_EQ(c.change(hand), c.result);
  EXPECT_EQ(Faces(hand), c.faces);
  // Cards taken out are counted in the pool after a frame. A hand left with two faces has returned
  // one card, an emptied hand three.
  frames(1);
  // What left the hand went back to the pool.
  EXPECT_EQ(uiCard::CountListCards(), c.faces.size() >= 3 ? 0 : 3 - c.faces.size());
}

// These arrays are at namespace scope, so the lambdas below can use them without a capture.
const BYTE k78[] = {7, 8};
const BYTE k9[] = {9};
const BYTE k29[] = {2, 9};
const BYTE k45[] = {4, 5};

// AddFrontCards appends to the end of the list and AddBackCards inserts at its start, whereas
// DeleteFrontCards takes from the start and DeleteBackCards from the end. In deleteMixed, 2 is
// found and removed, and the unknown 9 then takes the first card left, which is 1.
// DeleteForceCards takes the last card for an unknown face. Asking for 5 of 3 cards removes and
// reports 3.
INSTANTIATE_TEST_SUITE_P(
    Forms, CardListTest,
    ::testing::Values(
        ListCase{"setCards", [](uiPlayCards* h) { return h->SetCards(k45, 2, FALSE); }, 2, {4, 5}},
        ListCase{"addCard", [](uiPlayCards* h) { return UINT(h->AddCard(9, TRUE)); }, 1, {1, 2, 3, 9}},
        ListCase{"addFront", [](uiPlayCards* h) { return h->AddFrontCards(k78, 2, TRUE); }, 2, {1, 2, 3, 7, 8}},
        ListCase{"addBack", [](uiPlayCards* h) { return h->AddBackCards(k78, 2, TRUE); }, 2, {7, 8, 1, 2, 3}},
        // A face not in the hand takes the first card instead.
        ListCase{"deleteUnknown", [](uiPlayCards* h) { return h->DeleteCards(k9, 1, TRUE); }, 1, {2, 3}},
        ListCase{"deleteMixed", [](uiPlayCards* h) { return h->DeleteCards(k29, 2, TRUE); }, 2, {3}},
        ListCase{"deleteForce", [](uiPlayCards* h) { return h->DeleteForceCards(k9, 1, TRUE); }, 1, {1, 2}},
        ListCase{"deleteChecked", [](uiPlayCards* h) { return h->DeleteCheckedCards(TRUE); }, 1, {1, 3}},
        ListCase{"deleteBack", [](uiPlayCards* h) { return h->DeleteBackCards(2, TRUE); }, 2, {1}},
        ListCase{"deleteBackNone", [](uiPlayCards* h) { return h->DeleteBackCards(0, TRUE); }, 0, {1, 2, 3}},
        ListCase{"deleteBackAll", [](uiPlayCards* h) { return h->DeleteBackCards(5, TRUE); }, 3, {}},
        ListCase{"deleteFront", [](uiPlayCards* h) { return h->DeleteFrontCards(1, TRUE); }, 1, {2, 3}},
        ListCase{"deleteAll", [](uiPlayCards* h) { return h->DeleteAllCards(TRUE); }, 3, {}}));

TEST_F(PlayCardsTest, ByteFormsStayInsideTheirBuffers) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetCards({1, 2, 3}, TRUE);
  hand->SetCheckedCards(TCARDS{1, 3});
  BYTE small[3] = {0xEE, 0xEE, 0xEE};
  // GetCards returns 0 when the buffer is too small, unlike the checked forms below, which return
  // the length they need.
  EXPECT_EQ(hand->GetCards(small, 2), 0u);
  EXPECT_EQ(small[0], 0xEE);
  EXPECT_EQ(hand->GetCards(small, 3), 3u);
  EXPECT_EQ(small[2], 3);
  BYTE one[2] = {0xEE, 0xEE};
  EXPECT_EQ(hand->GetCheckedCards(one, 1), 2u);  // the list's length, nothing copied
  EXPECT_EQ(one[0], 0xEE);
  EXPECT_EQ(hand->GetCheckedCardsEx(one, 1), 3u);
  EXPECT_EQ(one[1], 0xEE);
  // The count is the capacity going in and the number copied coming out; a failed call leaves it
  // alone.
  UINT count = 2;
  EXPECT_FALSE(uiPlayCards::TCARDS_ACARDS({1, 2, 3}, small, count));
  EXPECT_EQ(count, 2u);
  EXPECT_TRUE(uiPlayCards::TCARDS_ACARDS({4}, small, count));
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(uiPlayCards::ACARDS_TCARDS(nullptr, 5), TCARDS{});
  // A list of no faces still replaces the old selection, so the checks on 1 and 3 go.
  EXPECT_EQ(hand->SetCheckedCards(small, 0), 0u);
  EXPECT_EQ(hand->CountCheckedCards(), 0u);
}

// --- Picking for a flight ----------------------------------------------------------------------

TEST_F(PlayCardsTest, PickPrefersCheckedThenUncheckedThenAnyCard) {
  uiPlayCards* hand = MakeHand(1);
  hand->SetCards({5, 5, 6, 5}, TRUE);
  const std::vector<uiCard*> cards = Cards(hand);
  hand->SwitchCheckedCard(cards[1], TRUE, TRUE);
  // The mark and the faded alpha are set so that the pick has something to reset.
  cards[1]->SetCheckedMark(TRUE);
  cards[1]->SetAlpha(40);
  // Index 0 also shows a 5 and comes first, but the checked card is preferred.
  uiCard* picked = hand->PickCardPtr(5, TRUE, FALSE);
  EXPECT_EQ(picked, cards[1]);
  // A picked card has left the hand, so the test has to hand all four back to the pool at the end.
  EXPECT_EQ(picked->GetParent(), nullptr);
  EXPECT_EQ(picked->GetRealCard(), 5);
  EXPECT_TRUE(picked->HaveRealCard());
  EXPECT_EQ(picked->GetOverlayLayer()->GetAlphaNow(), 0);
  EXPECT_EQ(picked->GetSurfaceLayer()->GetAlpha(), 255);
  // The mark holds the place in the world, hand position plus card position, because the card no
  // longer has a parent to measure from.
  EXPECT_EQ(picked->GetPositionMark(), (Point{100 + 20, 300}));
  // Two unchecked 5s are left, at indexes 0 and 3; with TRUE as the last argument the search finds
  // the later one.
  EXPECT_EQ(hand->PickCardPtr(5, TRUE, TRUE), cards[3]);
  // No card shows 9, so the first card left is taken each time, until the hand is empty and the
  // result is null.
  EXPECT_EQ(hand->PickCardPtr(9, TRUE, FALSE), cards[0]);
  EXPECT_EQ(hand->PickCardPtr(9, TRUE, FALSE), cards[2]);
  EXPECT_EQ(hand->PickCardPtr(9, TRUE, FALSE), nullptr);
  for (uiCard* card : cards) uiCard::RecycleOneCard(card);
}

// --- Spreading around the pointer ------------------------------------------------------------------

TEST_F(PlayCardsTest, SharingATotalGivesTheLeftoverToTheNearGaps) {
  // 10 over 3 gaps is 3 each with 1 left over, which goes to the last gap with TRUE and to the
  // first with FALSE.
  EXPECT_EQ(uiPlayCards::CalColsByTotalWidth(10, 3, TRUE), (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(uiPlayCards::CalColsByTotalWidth(10, 3, FALSE), (std::vector<int>{4, 3, 3}));
  EXPECT_EQ(uiPlayCards::CalColsByTotalWidth(9, 3, TRUE), (std::vector<int>{3, 3, 3}));
  // With no gaps to share among, the result is empty and nothing is divided by zero.
  EXPECT_EQ(uiPlayCards::CalColsByTotalWidth(9, 0, TRUE), (std::vector<int>{}));
}

TEST_F(PlayCardsTest, SpreadingOpensTheGapsNearThePointer) {
  uiPlayCards* hand = HandOf(20);
  hand->SetCanColsSpacing(20);
  hand->SetMinColsSpacing(10);
  hand->SetWidenColsSpacing(40);
  hand->SetWidenColsCount(4);
  hand->ArrangeWidenPosition(Cards(hand)[3]);
  // Even widen count, card left of the middle: one widened gap on the left
  // (c = 1), three on the right (d = 3).
  std::vector<int> gaps;
  for (const Point& gap : hand->GetGapWidths()) gaps.push_back(static_cast<int>(gap.x));
  // The card under the pointer stays at x 60, because each side keeps its own total. On the left,
  // 3 x 20 = 60 less one gap of 40 leaves 10 for each of two gaps. On the right, 16 x 20 = 320
  // less three gaps of 40 leaves 200 for 13 gaps: 15 each, and the 5 left over go to the gaps
  // nearest the pointer.
  EXPECT_EQ(gaps, (std::vector<int>{10, 10, 40, 40, 40, 40, 16, 16, 16, 16, 16, 15, 15, 15, 15, 15, 15, 15, 15}));
  std::vector<float> xs{0};
  for (int gap : gaps) xs.push_back(xs.back() + static_cast<float>(gap));
  EXPECT_EQ(Xs(hand), xs);
  EXPECT_EQ(std::accumulate(gaps.begin(), gaps.end(), 0), 20 * 19);  // the width stays

  // The gaps are used on the next spread, and a full arrangement clears them.
  hand->ArrangeWidenPosition(Cards(hand)[3]);
  EXPECT_EQ(hand->GetGapWidths().size(), 19u);
  hand->ArrangePositionByCards(TRUE, TRUE);
  EXPECT_TRUE(hand->GetGapWidths().empty());
}

TEST_F(PlayCardsTest, SpreadingNeedsACompressedHand) {
  uiPlayCards* hand = HandOf(6);
  hand->SetCanColsSpacing(10);  // below the column spacing
  hand->SetWidenColsSpacing(40);
  hand->SetWidenColsCount(4);
  hand->ArrangeWidenPosition(Cards(hand)[3]);
  EXPECT_TRUE(hand->GetGapWidths().empty());
  // Being equal to the column spacing is enough to allow spreading.
  hand->SetCanColsSpacing(20);
  hand->ArrangeWidenPosition(owner);  // not a card
  EXPECT_TRUE(hand->GetGapWidths().empty());
  hand->ArrangeWidenPosition(Cards(hand)[3]);
  EXPECT_EQ(hand->GetGapWidths().size(), 5u);
}

// --- Positions ----------------------------------------------------------------------------------------

TEST_F(PlayCardsTest, ColumnSpacingFromTheScreen) {
  uiPlayCards* hand = MakeHand(3);  // cards 60 wide
  hand->SetLineLimit(14);
  UINT spacing = 0;
  EXPECT_TRUE(hand->CalMaxCols({800, 600}, 40, spacing));
  // 800 less the margin of 40 and one card of 60 leaves 700 for 13 gaps, which is 53 after
  // rounding down.
  EXPECT_EQ(spacing, 53u);
  // Too narrow for the margin and one card: no spacing.
  EXPECT_FALSE(hand->CalMaxCols({100, 600}, 40, spacing));
  // The card alone fills the 60, so nothing is left for the gaps even without a margin.
  EXPECT_FALSE(hand->CalMaxCols({60, 600}, 0, spacing));
  // A row of one card has no gap to work out.
  hand->SetLineLimit(1);
  EXPECT_FALSE(hand->CalMaxCols({800, 600}, 40, spacing));
  uiPlayCards* unknown = MakeHand(99);
  unknown->SetLineLimit(14);
  EXPECT_FALSE(unknown->CalMaxCols({800, 600}, 40, spacing));
  // None of the refused calls has touched the spacing from the first one.
  EXPECT_EQ(spacing, 53u);
}

struct AddPosCase {
  int layout;
  Point at;
};

std::ostream& operator<<(std::ostream& out, const AddPosCase& c) { return out << c.layout; }

class AddPositionTest : public PlayCardsTest, public ::testing::WithParamInterface<AddPosCase> {};

TEST_P(AddPositionTest, StartsAddedCardsByTheLayout) {
  uiPlayCards* hand = MakeHand(2);
  hand->SetColsSpacing(40);
  hand->SetLineLimit(14);
  // The cap makes eleven cards 100 + 10 x 45 = 550 wide, 70 less than the row, so the alignment
  // has room to show.
  hand->SetMaxColsSpacing(45);
  hand->SetAlignType(GetParam().layout);
  hand->SetCards(TCARDS(10, 3), TRUE);
  // Eleven cards: 620 wide adapted, 550 at the capped spacing.
  EXPECT_EQ(hand->GetAddCardPos(1), GetParam().at);
}

// Of the 70 units to spare, layout 0 puts half in front of the cards and layout 1 all of them.
// Layout -1 starts at the left edge, and so does the unknown value 5.
INSTANTIATE_TEST_SUITE_P(Layouts, AddPositionTest,
                         ::testing::Values(AddPosCase{0, {35, 0}}, AddPosCase{1, {70, 0}}, AddPosCase{-1, {0, 0}},
                                           AddPosCase{5, {0, 0}}));

TEST_F(PlayCardsTest, ContentOriginFollowsTheLayouts) {
  uiPlayCards* hand = MakeHand(1);
  EXPECT_EQ(hand->GetCardPos(), (Point{100, 300}));
  EXPECT_EQ(hand->GetAddCardPos(1), (Point{0, 0}));  // no line limit
  hand->SetCards({1, 2}, TRUE);
  // Set after the cards, so the hand is larger than its content and both alignments have space to
  // share out.
  hand->SetSize(200, 100);
  hand->SetAlignType(1);
  hand->SetAlignTypeH(0);
  // Content 60 x 56 in a 200 x 100 hand.
  EXPECT_EQ(hand->GetCardPos(), (Point{100 + 140, 300 + 22}));
}

}  // namespace
