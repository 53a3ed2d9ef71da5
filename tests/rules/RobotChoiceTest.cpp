// The robot's discard and claim choices, on a scripted chance source.
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include "tests/rules/RulesPrinters.h"
#include "tests/rules/ScriptedChance.h"
#include "tests/rules/RulesTable.h"

namespace {

// Runs each choice on a table without jokers, so the groups are the plain catalogue ones. The rule
// object takes its random draws from a scripted source, which lets a test name the exact tile that
// every draw must pick.
class RobotChoiceTest : public ::testing::Test {
 protected:
  // The discards of the hand for each scripted draw.
  MAHS discards(const MAHS& hand, std::vector<long> draws) {
    // The rule object is never handed this source, so it has to exist before the first choice is
    // asked for and live through the loop.
    ScriptedChance chance(draws);
    MAHS out;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      unsigned char mah = 0;
      EXPECT_TRUE(rule.get_ai_auto_play(hand, mah));
      out.push_back(mah);
    }
    // One draw per discard: a choice that drew twice, or not at all, would shift the script for
    // those after it.
    EXPECT_EQ(chance.draws(), draws.size());
    return out;
  }

  RulesTable table{";"};
  // Bound to the table's own rule object, so it must stay declared after the table.
  CMahRule& rule = *table.mr;
};

}  // namespace

// The second hand divides as 11-12-13 and 13-13-13 whichever kind of group is taken first, so both
// readings end with no tile over. The 0x99 shows that the output is left untouched when there is
// nothing to discard.
TEST_F(RobotChoiceTest, NothingLeftOverMeansNoDiscard) {
  for (const MAHS& hand : {MAHS{0x11, 0x12, 0x13, 0x15, 0x15, 0x15},
                           MAHS{0x11, 0x12, 0x13, 0x13, 0x13, 0x13}, MAHS{}}) {
    unsigned char mah = 0x99;
    EXPECT_FALSE(rule.get_ai_auto_play(hand, mah)) << CMahBaseFunc::mahs_s(hand);
    EXPECT_EQ(mah, 0x99);
  }
}

TEST_F(RobotChoiceTest, DiscardsTheTileThatFitsNowhere) {
  // 0x11 and 0x12 form a partial chow, leaving 0x19 alone in the list; any draw modulo 1 is 0, so
  // 7 picks it too.
  EXPECT_EQ(discards({0x11, 0x12, 0x19}, {0, 1, 2, 7}), (MAHS{0x19, 0x19, 0x19, 0x19}));
  // Pungs first keeps two groups, where chows first keeps one.
  EXPECT_EQ(discards({0x12, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14}, {0, 5}), (MAHS{0x12, 0x12}));
}

TEST_F(RobotChoiceTest, DrawModuloTheLeftovers) {
  // No groups and no partial groups: the draw picks among the whole hand.
  EXPECT_EQ(discards({0x11, 0x15, 0x19, 0x41}, {0, 1, 6, 7}), (MAHS{0x11, 0x15, 0x19, 0x41}));
}

TEST_F(RobotChoiceTest, GroupingsTwoWays) {
  CLMR& engine = *rule.getgrd();
  const MAHS hand = {0x12, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14};
  MAHGROUPS groups = {{0x77}};
  MAHS left;
  // Only one 0x12 is held, so a single chow comes out, and the two pairs that remain are too short
  // for a pung.
  EXPECT_TRUE(engine.sepchow(hand, groups, left));
  EXPECT_EQ(groups, (MAHGROUPS{{0x77}, {0x12, 0x13, 0x14}}));  // appended
  EXPECT_EQ(left, (MAHS{0x13, 0x13, 0x14, 0x14}));
  groups.clear();
  EXPECT_TRUE(engine.seppung(hand, groups, left));
  EXPECT_EQ(groups, (MAHGROUPS{{0x13, 0x13, 0x13}, {0x14, 0x14, 0x14}}));
  EXPECT_EQ(left, (MAHS{0x12}));
  // Unlike the two one-way readings, the combined one replaces the list: 0x77 is gone afterwards.
  // An empty hand returns false and leaves the earlier leftovers standing.
  groups = {{0x77}};
  EXPECT_TRUE(engine.sepchowpung(hand, groups, left));
  EXPECT_EQ(groups, (MAHGROUPS{{0x13, 0x13, 0x13}, {0x14, 0x14, 0x14}}));
  EXPECT_FALSE(engine.sepchowpung({}, groups, left));
  EXPECT_EQ(left, (MAHS{0x12}));

  // A tie keeps chows first.
  EXPECT_TRUE(engine.sepchowpung({0x11, 0x11, 0x11, 0x12, 0x13}, groups, left));
  // Chows first leaves 11-11 and pungs first leaves 12-13. Each has one full group and one partial
  // group, so neither count decides.
  EXPECT_EQ(groups, (MAHGROUPS{{0x11, 0x12, 0x13}}));
  EXPECT_EQ(left, (MAHS{0x11, 0x11}));
}

TEST_F(RobotChoiceTest, PartialGroups) {
  CLMR& engine = *rule.getgrd();
  MAHGROUPS groups;
  MAHS left = {0x77};
  EXPECT_TRUE(engine.sepsubchow({0x11, 0x12, 0x12, 0x14, 0x19}, groups, left));
  EXPECT_EQ(groups, (MAHGROUPS{{0x11, 0x12}, {0x12, 0x14}}));
  EXPECT_EQ(left, (MAHS{0x19}));
  groups.clear();
  // A partial pung uses two of the three 0x11, and the third goes back to the leftovers because
  // one tile makes no pair.
  EXPECT_TRUE(engine.sepsubpung({0x11, 0x11, 0x11, 0x12, 0x19, 0x19}, groups, left));
  EXPECT_EQ(groups, (MAHGROUPS{{0x11, 0x11}, {0x19, 0x19}}));
  EXPECT_EQ(left, (MAHS{0x11, 0x12}));
  EXPECT_FALSE(engine.sepsubpung({}, groups, left));
  EXPECT_EQ(left, (MAHS{0x11, 0x12}));
}

TEST_F(RobotChoiceTest, ClaimsUseOnlyLeftoverTiles) {
  COMBS out;
  // 12-13-14 is already a full chow, so nothing is left to join 0x11, while testchow looks at the
  // whole hand and finds 11-12-13.
  EXPECT_FALSE(rule.get_ai_auto_chow({0x12, 0x13, 0x14}, 0x11, 3, out));
  EXPECT_TRUE(rule.testchow({0x12, 0x13, 0x14}, 0x11, 3, out));
  EXPECT_EQ(out[0].mahs, (MAHS{0x11, 0x12, 0x13}));

  EXPECT_TRUE(rule.get_ai_auto_chow({0x12, 0x13, 0x14, 0x22, 0x23}, 0x21, 3, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].mahs, (MAHS{0x21, 0x22, 0x23}));
  EXPECT_EQ(out[0].seat, 3);

  EXPECT_FALSE(rule.get_ai_auto_pung({0x15, 0x15, 0x15}, 0x15, 1, out));
  // The chow 11-12-13 comes out first, which leaves the pair of 0x15 free for the claim; three
  // 0x15 would have been a finished pung.
  EXPECT_TRUE(rule.get_ai_auto_pung({0x15, 0x15, 0x11, 0x12, 0x13}, 0x15, 1, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, TCOMB::KIND_PUNG);
  EXPECT_FALSE(rule.get_ai_auto_pung({}, 0x15, 1, out));
}

// Asks about the same tiles three times with different groups filed, so a reading remembered by
// the hand alone would give a stale answer. Without the chow 12-13-14 all four tiles are left
// over, and 0x15 then fits 13-14-15 and 14-15-16.
TEST_F(RobotChoiceTest, AHandReadAgainAfterTheGroupsChangeIsReadAfresh) {
  const MAHS hand = {0x12, 0x13, 0x14, 0x16};
  COMBS out;
  EXPECT_FALSE(rule.get_ai_auto_chow(hand, 0x15, 3, out));
  rule.delchow({0x12, 0x13, 0x14});
  EXPECT_TRUE(rule.get_ai_auto_chow(hand, 0x15, 3, out));
  EXPECT_EQ(out.size(), 2u);
  rule.addchow({0x12, 0x13, 0x14});
  EXPECT_FALSE(rule.get_ai_auto_chow(hand, 0x15, 3, out));
}

TEST(RobotChoiceGroupsTest, NoDrawFromAnEmptyList) {
  // Groups of other sizes can leave one reading empty while the other,
  // with as many groups, keeps a tile; the side chosen then has nothing to
  // draw from.
  CMahRule rule;
  // Chows first takes 11-12 and keeps 0x13; pungs first takes all three tiles. Both count one
  // group, and the side with fewer leftovers is the empty one.
  rule.addchow({0x11, 0x12});
  rule.addpung({0x11, 0x12, 0x13});
  ScriptedChance chance({3});
  unsigned char mah = 0x99;
  EXPECT_FALSE(rule.get_ai_auto_play({0x11, 0x12, 0x13}, mah));
  EXPECT_EQ(mah, 0x99);
  EXPECT_EQ(chance.draws(), 0u);
}
