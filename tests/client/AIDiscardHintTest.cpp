// The AI discard hint: the lone tile it suggests for hands of the local
// seat, its neighbour test and its small helpers.

#include "rules/CMahData.h"
#include "rules/MahChance.h"
#include "tests/client/TableFixture.h"

#include <gtest/gtest.h>

namespace {

// Always the first of the candidates.
class FirstChoice : public MahChance::Source {
 public:
  long draw() override { return 0; }
  // The seed is ignored, so a reseed during a test cannot change which candidate is drawn.
  void seed(long) override {}
};

// Puts the fixed draw in place of the random source, so that a choice among several lone tiles has
// one right answer.
class AIHintTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    before = MahChance::install(&first);
  }
  void TearDown() override {
    // The earlier source goes back before the fixture dies, since the installed pointer leads to
    // its member first.
    MahChance::install(before);
    TableTest::TearDown();
  }
  FirstChoice first;
  MahChance::Source* before = nullptr;
};

TEST_F(AIHintTest, SuggestsTheLoneTile) {
  struct Row {
    const char* sentence;
    MAHS hand;
    MAHS danfang;
    MAHS limits;
    bool took;
    int mode;
    unsigned char expected;
  } rows[] = {
      {"a lone east wind before any lone numbered tile", {0x11, 0x15, 0x19, 0x41, 0x26, 0x27},
       {}, {}, false, 1, 0x41},
      {"characters 1 and 4 both lone in mode 1: the first", {0x11, 0x14, 0x22, 0x22}, {}, {},
       false, 1, 0x11},
      {"a lone 0x53 is passed over; the fallback takes the taken tile",
       {0x53, 0x22, 0x23, 0x24}, {0x33}, {}, true, 3, 0x33},
      {"a play limit is not classified: the next lone tile", {0x11, 0x17, 0x33, 0x33}, {}, {0x11},
       false, 1, 0x17},
      {"characters 3 and 5 in mode 2: dropped, fallback the first plain tile",
       {0x53, 0x13, 0x15}, {}, {}, false, 2, 0x13},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    md()->sethands(2, row.hand);
    md()->setdanfang(2, row.danfang);
    md()->set_play_lmts(2, row.limits);
    // States are cleared for each row, so STATE_TOOK from the fallback row does not reach the rows
    // after it.
    md()->setstates({});
    if (row.took) md()->addstate(STATE_TOOK);
    unsigned char mah = 0;
    EXPECT_EQ(logic.AIStrengthenAIAutoPlay(2, mah, row.mode), 1);
    EXPECT_EQ(mah, row.expected);
  }
}

// Both an empty hand and seat 7, outside the table, answer 0, and the caller's tile keeps its
// value.
TEST_F(AIHintTest, AnEmptyHandLeavesTheTile) {
  md()->sethands(2, {});
  unsigned char mah = 0x21;
  EXPECT_EQ(logic.AIStrengthenAIAutoPlay(2, mah, 1), 0);
  EXPECT_EQ(mah, 0x21);
  EXPECT_EQ(logic.AIStrengthenAIAutoPlay(7, mah, 1), 0);
}

TEST_F(AIHintTest, NeighboursAndValues) {
  const MAHS sorted = {0x11, 0x13, 0x13, 0x16, 0x21};
  struct Row {
    unsigned char mah;
    // The distance d is inclusive: 0x13 and 0x11 are 2 apart, near at d 2 but not at d 1.
    int pos, suit, d;
    bool nearby;
  } rows[] = {
      {0x13, 1, 1, 2, true},   // 0x11 on the left, at 2
      {0x13, 2, 1, 1, false},  // equal tiles stepped over; 0x11 and 0x16 too far
      {0x16, 3, 1, 2, false},
      {0x21, 4, 2, 5, false},  // 0x16 is of another suit
      {0x11, 0, 0, 2, false},  // suit 0
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pos);
    EXPECT_EQ(CCMahLogicEx::haveNearby(row.mah, row.pos, sorted, row.suit, row.d), row.nearby);
  }
  // Numbered tiles give their rank less one, so 0x38 gives 7. The wind 0x41 gives 8 like a nine,
  // so the value alone does not tell them apart.
  EXPECT_EQ(CCMahLogicEx::getMahValue(0x11), 0);
  EXPECT_EQ(CCMahLogicEx::getMahValue(0x38), 7);
  EXPECT_EQ(CCMahLogicEx::getMahValue(0x29), 8);
  EXPECT_EQ(CCMahLogicEx::getMahValue(0x41), 8);
  std::vector<short> common, rest;
  // Of {2, 1} and {1, 3} the shared 1 goes to the first list, and what only one side holds goes to
  // the second.
  CCMahLogicEx::tryFindMutiSigleFlagList(common, rest, {2, 1}, {1, 3});
  EXPECT_EQ(common, std::vector<short>({1}));
  EXPECT_EQ(rest, std::vector<short>({2, 3}));
}

TEST_F(AIHintTest, TheDiscardSearchOfTheLocalSeat) {
  // The search takes no seat, so the hand is laid at seat 2. The first three tiles form a run and
  // leave 0x41 alone.
  md()->sethands(2, {0x11, 0x12, 0x13, 0x41});
  unsigned char mah = 0;
  EXPECT_TRUE(logic.FindAIPlayMah(mah));
  EXPECT_EQ(mah, 0x41);
  const Point point = logic.findAIPlayMahPos();
  EXPECT_EQ(point.x, -1.0F);
  EXPECT_EQ(point.y, -1.0F);
  md()->sethands(2, {});
  EXPECT_FALSE(logic.FindAIPlayMah(mah));
}

}  // namespace
