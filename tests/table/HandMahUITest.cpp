// The standing row on the tile fixture (group 1, gather 1: tiles 30 x 40,
// step 28 in a row and 38 in a column, lift 18): layout, choosing and discards by press and drag, the
// deal, draw and sort chains, jokers and back order.

#include "tests/table/MahTest.h"

#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahCodes.h"

#include "client/TableCodes.h"

#include <vector>

namespace {

// The steps are 2 less than the tile's width and height, so neighbours overlap by 2 in a row and
// in a column.
constexpr float kW = 30, kH = 40, kStep = 28, kColumnStep = 38, kLift = 18;
constexpr float kRowX = 100, kRowY = 300;

// Each test gets a fresh row inside a player area. Tests act on it by touches or direct calls, let
// frames pass so that movements can run, then read the tiles' places and the messages the owner
// has logged. Of() picks the messages with one code; the third and fourth fields of an entry carry
// the values the tests compare.
class HandMahUITest : public MahTest {
 protected:
  void SetUp() override {
    MahTest::SetUp();
    UseFaces("tiles");
    // The tile configuration is loaded before the row is created, and a failure ends the set-up
    // here.
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
    // The row stands inside a player area, so a release above the area
    // counts as a discard.
    area = MakeWidget<GUI>("area", 960, 200);
    // The area begins at y 280 and the row is placed 20 below that, at 300. The drag test relies
    // on this edge.
    top->AppendChild(area, 0, 280);
    hand = new HandMahUI();
    ASSERT_TRUE(hand->Create("手牌", 0, 0, owner, nullptr));
    ASSERT_TRUE(area->AppendChild(hand, kRowX, kRowY - 280));
    hand->SetMahParam({1, 1, 0, 0});
  }

  // Being static, it can be called from the captureless lambdas of the flight test. The joker mark
  // is given to all tiles of the list.
  static TMAHS_C Tiles(const std::vector<int>& values, int joker = 0) {
    TMAHS_C tiles;
    for (int v : values) {
      TMAH_C t;
      t.mah = static_cast<signed char>(v);
      t.joker = static_cast<signed char>(joker);
      tiles.push_back(t);
    }
    return tiles;
  }
  // All tiles get the value 17, so tests tell them apart by index and not by value.
  void Fill(std::size_t n) {
    hand->SetMahs(Tiles(std::vector<int>(n, 17)));
    frames(1);
  }
  // The centre of tile i in window space.
  Point Centre(UINT i) const {
    // Reads the present place, which changes when a tile is raised or moves, so it has to be asked
    // again after such a change.
    const MahUI* tile = hand->GetMahUI(i);
    const Point at = tile->GetWorldPos();
    return {at.x + kW / 2, at.y + kH / 2};
  }
  void Press(UINT i) {
    // The centre is taken once, before the press: choosing raises the tile, and the release must
    // still come at the point of the press.
    const Point c = Centre(i);
    Down(c.x, c.y);
    Up(c.x, c.y);
    // Gives the tile time to reach its new place, which the tests read straight afterwards.
    frames(12);
  }

  GUI* area = nullptr;
  HandMahUI* hand = nullptr;
};

TEST_F(HandMahUITest, RowAndColumnSizes) {
  struct SizeCase {
    std::size_t n;
    BYTE column;
    float w, h;
  };
  // An empty row keeps the size of a single tile. Thirteen tiles take 12 * 28 + 30 = 366 in width
  // and 40 + 18 = 58 in height; a column of four takes 3 * 38 + 40 = 154 in height, with no room
  // for the lift.
  const SizeCase cases[] = {
      {0, 0, kW, kH + kLift},
      {1, 0, kW, kH + kLift},
      {13, 0, 12 * kStep + kW, kH + kLift},
      {4, 1, kW, 3 * kColumnStep + kH},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " column " << int(c.column));
    hand->SetMahArr(c.column);
    Fill(c.n);
    EXPECT_EQ(hand->GetGuiW(), c.w);
    EXPECT_EQ(hand->GetGuiH(), c.h);
    for (UINT i = 0; i < c.n; ++i) {
      // In a row, resting tiles stand 18 below the top edge, which leaves room to raise a chosen
      // one to y 0. Column tiles start at y 0.
      const Point expected = c.column ? Point(0, i * kColumnStep) : Point(i * kStep, kLift);
      EXPECT_EQ(hand->GetMahUI(i)->GetStartPos(), expected);
    }
  }
}

// A row casts its shadow while it holds tiles; emptied, it casts none, so
// no bare shadow floats where its tiles would stand.
TEST_F(HandMahUITest, OnlyARowWithTilesCastsAShadow) {
  struct ShadowCase {
    std::size_t n;
    bool shadow;
  };
  // The empty row stands between two filled ones, so the shadow must go and also come back.
  for (const ShadowCase& c : {ShadowCase{3, true}, ShadowCase{0, false}, ShadowCase{2, true}}) {
    SCOPED_TRACE(c.n);
    Fill(c.n);
    // The shadow object is there even for an empty row; it is just not visible.
    ASSERT_NE(hand->GetShadow(), nullptr);
    EXPECT_EQ(hand->GetShadow()->IsVisible() != FALSE, c.shadow);
  }
}

// Each press on a tile not yet chosen moves the choice; a press on the chosen one discards it.
// Tile 3 is pressed twice and one discard is expected, so the press that moved the choice sent
// none.
TEST_F(HandMahUITest, PressChoosesAndASecondPressDiscards) {
  Fill(5);
  hand->SetEnableOut(1);
  Press(2);
  ASSERT_EQ(owner->Of(tablecode::CMD_MAH_CHOSEN).size(), 1u);
  EXPECT_EQ(std::get<2>(owner->Of(tablecode::CMD_MAH_CHOSEN)[0]), 1u);
  EXPECT_EQ(std::get<3>(owner->Of(tablecode::CMD_MAH_CHOSEN)[0]), 17u);
  EXPECT_EQ(hand->GetChosenMahUI(), hand->GetMahUI(2));
  // Chosen means y 0, while the neighbour keeps the resting place at y 18.
  EXPECT_EQ(hand->GetMahUI(2)->GetStartPos(), Point(2 * kStep, 0));
  EXPECT_EQ(hand->GetMahUI(1)->GetStartPos(), Point(kStep, kLift));

  Press(3);  // the choice moves
  EXPECT_EQ(hand->GetChosenMahUI(), hand->GetMahUI(3));
  EXPECT_EQ(hand->GetMahUI(2)->GetStartPos(), Point(2 * kStep, kLift));

  Press(3);
  const auto discards = owner->Of(tablecode::CMD_OUT_MAH);
  ASSERT_EQ(discards.size(), 1u);
  EXPECT_EQ(std::get<2>(discards[0]), tablecode::OUT_TOUCHED_AGAIN);
  EXPECT_EQ(std::get<3>(discards[0]), 17u);
}

// SetEnableOut is not called here, so the second press and a direct OutMah must both be refused,
// even for a tile of the row.
TEST_F(HandMahUITest, NoDiscardWhileOutIsOff) {
  Fill(3);
  Press(0);
  Press(0);
  EXPECT_TRUE(owner->Of(tablecode::CMD_OUT_MAH).empty());
  EXPECT_FALSE(hand->OutMah(hand->GetMahUI(0), tablecode::OUT_BY_KEY));
  EXPECT_FALSE(hand->OutMah(nullptr, tablecode::OUT_BY_KEY));
}

TEST_F(HandMahUITest, DragAboveTheAreaDiscardsInsideSlidesBack) {
  struct DragCase {
    const char* what;
    float dy;       // finger movement from the press
    bool discard;
  };
  // Tile 1 rests with its centre at y 300 + 18 + 20 = 338. Moving by -30 ends at 308, still in the
  // area that starts at 280; -60 ends at 278, just above it. The first case moves by -19, short of
  // half a tile, which is 20.
  const DragCase cases[] = {
      {"less than half a tile: no drag", -kH / 2 + 1, false},
      {"released inside the area", -30, false},
      {"released above the area", -60, true},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(4);
    hand->SetEnableOut(1);
    // Drops the messages of the previous case, so the count below covers this drag alone.
    owner->log.clear();
    const Point at = Centre(1);
    Down(at.x, at.y);
    Move(at.x, at.y + c.dy / 2);
    Move(at.x, at.y + c.dy);
    frames(1);
    // Holds for the first case alone: the finger has moved, but the tile stays at its chosen
    // place.
    if (!c.discard && c.dy > -kH / 2) {
      EXPECT_EQ(hand->GetMahUI(1)->GetStartPos(), Point(kStep, 0));  // held in place
    }
    Up(at.x, at.y + c.dy);
    frames(12);
    const auto discards = owner->Of(tablecode::CMD_OUT_MAH);
    EXPECT_EQ(discards.size(), c.discard ? 1u : 0u);
    if (c.discard) {
      EXPECT_EQ(std::get<2>(discards[0]), tablecode::OUT_DRAGGED);
    } else {
      // Without a discard the tile returns to the chosen place at y 0, not to the resting one at
      // 18.
      EXPECT_EQ(hand->GetMahUI(1)->GetStartPos(), Point(kStep, 0));
    }
    // The tile is still chosen after a drag without a discard, so the choice is undone before the
    // next case.
    hand->ClearChosenMah();
    frames(12);
  }
}

TEST_F(HandMahUITest, DealRunsGroupsOfFourThenTheTail) {
  struct DealCase {
    std::size_t n;
    int framesToEnd;  // at most this many frames until 1548
  };
  // Thirteen tiles make three groups of four and a tail of one; two tiles are a tail alone. The
  // sums give 102 and 44 frames.
  const DealCase cases[] = {{13, 12 + 22 + 22 + 42 + 4}, {2, 42 + 2}, {0, 0}};
  for (const DealCase& c : cases) {
    SCOPED_TRACE(c.n);
    Fill(c.n);
    owner->log.clear();
    hand->FlyTakeFirstMahs();
    // An empty row has nothing to fly and reports its end within the call, before any frame
    // passes.
    if (c.n == 0) {
      EXPECT_EQ(owner->Of(MahCodes::kRowDone).size(), 1u);
      continue;
    }
    EXPECT_TRUE(hand->IsDealing());
    frames(1);
    if (c.n == 13) {
      // Only the first group is in flight; the rest still waits hidden.
      EXPECT_TRUE(hand->GetMahUI(0)->IsVisible());
      EXPECT_FALSE(hand->GetMahUI(4)->IsVisible());
    }
    // A tile on its way (or waiting its turn) above its place is still
    // see-through: nothing is drawn outside the row.
    for (int f = 0; f < c.framesToEnd; ++f) {
      frames(1);
      for (UINT i = 0; i < c.n; ++i) {
        MahUI* tile = hand->GetMahUI(i);
        // A y below 18 means the tile is still above its resting place; such a tile may be visible
        // but must not be opaque yet.
        if (tile->IsVisible() && tile->GetStartPos().y < kLift) {
          EXPECT_LT(tile->GetBodyLayer()->GetAlpha(), MahCodes::kOpaque) << "tile " << i << " frame " << f;
        }
      }
    }
    const auto done = owner->Of(MahCodes::kRowDone);
    // The whole deal reports its end once, not once for each group.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(std::get<2>(done[0]), hand->GetHandle());
    EXPECT_EQ(std::get<3>(done[0]), MahCodes::kChainFlight);
    EXPECT_FALSE(hand->IsDealing());
    for (UINT i = 0; i < c.n; ++i) EXPECT_EQ(hand->GetMahUI(i)->GetStartPos(), Point(i * kStep, kLift));
  }
}

// A draw ends within 42 frames. Sort 1 is still running after 25 frames, is done by 35 and ends
// with the sort code; sort 2 is done within 22 and ends with the flight code.
TEST_F(HandMahUITest, DrawAndSortEndTheirChains) {
  Fill(5);
  owner->log.clear();
  hand->FlyLastMah();
  frames(42);
  EXPECT_EQ(owner->Of(MahCodes::kRowDone).size(), 1u);

  owner->log.clear();
  hand->FlySortMahs(1);
  frames(25);
  EXPECT_TRUE(owner->Of(MahCodes::kRowDone).empty());
  frames(10);
  ASSERT_EQ(owner->Of(MahCodes::kRowDone).size(), 1u);
  EXPECT_EQ(std::get<3>(owner->Of(MahCodes::kRowDone)[0]), MahCodes::kChainSort);

  owner->log.clear();
  hand->FlySortMahs(2);
  frames(22);
  ASSERT_EQ(owner->Of(MahCodes::kRowDone).size(), 1u);
  EXPECT_EQ(std::get<3>(owner->Of(MahCodes::kRowDone)[0]), MahCodes::kChainFlight);
}

// A flight whose tiles are replaced or removed must still come to an end, or the row would go on
// reporting that it is dealing.
TEST_F(HandMahUITest, TilesTakenAwayMidFlightEndTheFlight) {
  struct CutCase {
    const char* what;
    void (*fly)(HandMahUI&);
    void (*cut)(HandMahUI&);
  };
  // The five tiles become one, none and two, so each cut takes away tiles while the flight runs.
  const CutCase cases[] = {
      {"a draw re-set", [](HandMahUI& h) { h.FlyLastMah(); }, [](HandMahUI& h) { h.SetMahs(Tiles({18})); }},
      {"a deal cleared", [](HandMahUI& h) { h.FlyTakeFirstMahs(); }, [](HandMahUI& h) { h.DeleteAllMahjongs(); }},
      {"a sort re-set", [](HandMahUI& h) { h.FlySortMahs(2); }, [](HandMahUI& h) { h.SetMahs(Tiles({17, 18})); }},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(5);
    c.fly(*hand);
    frames(2);
    // Makes sure the cut falls in the middle of a flight; otherwise the case would prove nothing.
    ASSERT_TRUE(hand->IsDealing());
    c.cut(*hand);
    frames(60);
    EXPECT_FALSE(hand->IsDealing());
    // The next flight runs and ends as usual.
    owner->log.clear();
    hand->FlyLastMah();
    // After the cleared deal the row is empty and has no last tile to fly, so there it need not be
    // dealing.
    EXPECT_TRUE(hand->IsDealing() || hand->GetMahCount() == 0);
    frames(42);
    EXPECT_FALSE(hand->IsDealing());
  }
}

// Tile 1, an 18, is marked and goes to the front, turning 17 18 17 18 into 18 17 17 18. The others
// keep their order, and the second 18, which has no mark, stays at the end.
TEST_F(HandMahUITest, JokersMoveToTheFront) {
  hand->SetMahs(Tiles({17, 18, 17, 18}));
  frames(1);
  TMAHS_C marks = Tiles({17, 18, 17, 18});
  marks[1].joker = 1;
  EXPECT_TRUE(hand->FlyJokerMah(marks));
  frames(70);
  std::vector<BYTE> values;
  hand->GetMahs(values);
  EXPECT_EQ(values, (std::vector<BYTE>{18, 17, 17, 18}));
  EXPECT_TRUE(hand->GetMahUI(0)->IsJoker());
  EXPECT_EQ(hand->GetMahUI(0)->GetStartPos(), Point(0, kLift));
  EXPECT_EQ(hand->GetMahUI(3)->GetStartPos(), Point(3 * kStep, kLift));
  EXPECT_TRUE(hand->GetMahUI(0)->GetBodyLayer()->IsVisible());

  // No value matches: nothing changes; a wrong length is refused.
  marks = Tiles({17, 17, 17, 17});
  // The marked value 5 is not in the row. The call still returns true, so true does not mean that
  // a tile has moved.
  marks[0].mah = 5;
  marks[0].joker = 1;
  EXPECT_TRUE(hand->FlyJokerMah(marks));
  hand->GetMahs(values);
  EXPECT_EQ(values, (std::vector<BYTE>{18, 17, 17, 18}));
  EXPECT_FALSE(hand->FlyJokerMah(Tiles({17})));
}

TEST_F(HandMahUITest, BackOrderPutsNewTilesInFront) {
  // The order is set before the tiles come, so the added 18 lands at index 0 and the 17 moves to
  // index 1.
  hand->SetMahOrder(1);
  hand->SetMahs(Tiles({17}));
  hand->AddOneMah(Tiles({18})[0]);
  frames(1);
  std::vector<BYTE> values;
  hand->GetMahs(values);
  EXPECT_EQ(values, (std::vector<BYTE>{18, 17}));
  // Drawn beneath: earlier among the children.
  UINT older = 0, newer = 0;
  // A tile's index in the row need not be its index among the children, so both are looked up by
  // pointer until the list ends with null.
  for (UINT i = 0; hand->GetChildByIndex(i); ++i) {
    if (hand->GetChildByIndex(i) == hand->GetMahUI(0)) newer = i;
    if (hand->GetChildByIndex(i) == hand->GetMahUI(1)) older = i;
  }
  EXPECT_LT(newer, older);
}

// Marks come as a list as long as the row: the second entry disables the second tile, and a list
// of another length is refused.
TEST_F(HandMahUITest, MarksAndChosenLists) {
  hand->SetMahs(Tiles({17, 18, 17}));
  frames(1);
  TMAHS_C marks = Tiles({17, 18, 17});
  marks[1].disable = 1;
  EXPECT_TRUE(hand->SetDisable(marks));
  EXPECT_FALSE(hand->SetDisable(Tiles({17})));
  std::vector<MahUI*> enabled, disabled;
  hand->GetEnabledMahUIs(enabled);
  hand->GetDisabledMahUIs(disabled);
  EXPECT_EQ(enabled, (std::vector<MahUI*>{hand->GetMahUI(0), hand->GetMahUI(2)}));
  EXPECT_EQ(disabled, (std::vector<MahUI*>{hand->GetMahUI(1)}));
  EXPECT_EQ(hand->ClearDisabledMahs(), 1u);

  EXPECT_FALSE(hand->SetChosenMah({}));
  // Each 17 in the list takes a tile of its own, so tiles 0 and 2 are both raised; an empty list
  // is refused.
  EXPECT_TRUE(hand->SetChosenMah(Tiles({17, 17})));
  TMAHS_C chosen;
  EXPECT_TRUE(hand->GetChosenMah(chosen));
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_EQ(hand->GetMahUI(2)->GetStartPos(), Point(2 * kStep, 0));
  owner->log.clear();
  EXPECT_EQ(hand->ClearChosenMah(), 2u);
  // Clearing the choice tells the owner once for each of the two tiles, and the return value is
  // the same count.
  EXPECT_EQ(owner->Of(tablecode::CMD_MAH_CHOSEN).size(), 2u);
  // Starts at 7 so that the 0 written by the failed lookup can be seen.
  UINT index = 7;
  EXPECT_FALSE(hand->GetMahUIIndex(nullptr, index));
  EXPECT_EQ(index, 0u);
  // With three tiles, index 3 is the first one past the end and gives null.
  EXPECT_EQ(hand->GetMahUI(3), nullptr);
}

}  // namespace
