// The count-array win tests, on the examples their steps are known by.
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include "tests/rules/RulesTable.h"

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with its own table and its own
// array. Within one test, both are shared by its calls.
class CountWinTest : public ::testing::Test {
 protected:
  // The counts of the tiles, as format_each_count makes them without jokers.
  const unsigned char (&count(const MAHS& mahs))[MAH_COUNT_SIZE] {
    // The result is a reference to the fixture's own array, so the next call overwrites it. The
    // joker count is dropped here; the tests pass the number of jokers to the win tests by hand.
    unsigned char jokercnt = 0;
    rule.format_each_count(mahs, {}, counts, jokercnt);
    return counts;
  }

  RulesTable table{";"};
  // Members are initialised in the order they are declared, so table must stay above this
  // reference to its rule.
  CMahRule& rule = *table.mr;
  // Holds no defined values until format_each_count has filled it.
  unsigned char counts[MAH_COUNT_SIZE];
};

const MAHS kOrphans = {0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41,
                       0x42, 0x43, 0x44, 0x51, 0x52, 0x53};

// Takes the hand by value, so constants such as kOrphans are left unchanged.
MAHS with(MAHS mahs, const MAHS& more) {
  mahs.insert(mahs.end(), more.begin(), more.end());
  return mahs;
}

}  // namespace

TEST_F(CountWinTest, FormatEachCountCountsByValueAndJokersApart) {
  rule.add_by_suit(6);
  // The first list holds the joker's face, the second the tile that stands in for that face.
  // Below, the two 0x25 go to jokercnt and the two 0x53 are counted at 0x25.
  const TJOKERDATA jokers = {{0x25}, {0x53}};
  // A start value other than zero shows that the call sets the count and does not add to it.
  unsigned char jokercnt = 99;
  EXPECT_TRUE(rule.format_each_count({0x25, 0x53, 0x53, 0x11, 0x61, 0x72, 0x25}, jokers, counts,
                                     jokercnt));
  EXPECT_EQ(jokercnt, 2);
  EXPECT_EQ(counts[0x25], 2);  // the instd tiles, under the joker's face
  EXPECT_EQ(counts[0x53], 0);
  EXPECT_EQ(counts[0x11], 1);
  EXPECT_EQ(counts[0x61], 1);  // flowers are counted
  EXPECT_EQ(counts[0x72], 0);  // not a tile of the set
  // Jokers are reported through jokercnt, not in the array. The total below is 3: two at 0x25 and
  // one at 0x11, without the flower.
  EXPECT_EQ(counts[MAH_JOKER_VAL], 0);
  // ... but no test reads them.
  EXPECT_EQ(rule.GetCardCount(counts), 3);
}

TEST_F(CountWinTest, FormatEachCountNeverIndexesPastTheArray) {
  // An instd counted under a joker code that came from outside.
  const TJOKERDATA jokers = {{0xC5}, {0x53}};
  unsigned char jokercnt = 0;
  // The 0x53 would go under 0xC5; it must add nothing to the total, which leaves just the 0x11.
  rule.format_each_count({0x53, 0x11}, jokers, counts, jokercnt);
  EXPECT_EQ(rule.GetCardCount(counts), 1);
}

TEST_F(CountWinTest, Standard) {
  // Splits into 111, 234, 678, 999 and the pair 55.
  const MAHS nine_gates = {0x11, 0x11, 0x11, 0x12, 0x13, 0x14, 0x15,
                           0x16, 0x17, 0x18, 0x19, 0x19, 0x19, 0x15};
  EXPECT_TRUE(rule.HuTest_3n2(count(nine_gates), 0));
  MAHS thirteen = nine_gates;
  CMahBaseFunc::delmah(thirteen, 0x19);
  EXPECT_FALSE(rule.HuTest_3n2(count(thirteen), 0));
  // Five tiles are the right number, but taking 55 as the pair leaves 1, 2 and 4, which form no
  // group.
  EXPECT_FALSE(rule.HuTest_3n2(count({0x11, 0x12, 0x14, 0x15, 0x15}), 0));

  // One joker completes 1-2 as a chow and the other two are the pair. With two jokers the total is
  // four, which is not a multiple of three plus two.
  EXPECT_TRUE(rule.HuTest_3n2(count({0x11, 0x12}), 3));
  EXPECT_FALSE(rule.HuTest_3n2(count({0x11, 0x12}), 2));
  EXPECT_FALSE(rule.HuTest_3n2(count({}), 1));
  EXPECT_TRUE(rule.HuTest_3n2(count({}), 2));
  EXPECT_TRUE(rule.HuTest_3n2(count({0x41, 0x41, 0x41, 0x52}), 1));
  EXPECT_TRUE(rule.HuTest_3n2(count({0x11, 0x13, 0x19, 0x19}), 1));
}

TEST_F(CountWinTest, HonourChowsOnlyInTheExForm) {
  const unsigned char(&winds_pair)[MAH_COUNT_SIZE] = count({0x41, 0x42, 0x43, 0x11, 0x11});
  EXPECT_FALSE(rule.HuTest_3n2(winds_pair, 0));
  EXPECT_TRUE(rule.HuTest_3n2Ex(winds_pair, 0));
  // This refills the array that winds_pair also refers to, so the checks on winds_pair have to
  // come first.
  const unsigned char(&winds_single)[MAH_COUNT_SIZE] = count({0x41, 0x42, 0x43, 0x11});
  EXPECT_FALSE(rule.HuTest_3n2(winds_single, 1));
  EXPECT_TRUE(rule.HuTest_3n2Ex(winds_single, 1));
  EXPECT_TRUE(rule.HuTest_3n2Ex(count({0x51, 0x52, 0x53, 0x42, 0x43, 0x44, 0x21, 0x21}), 0));
  EXPECT_FALSE(rule.HuTest_3n2Ex(count({0x42, 0x43, 0x44, 0x51, 0x52}), 0));
  // Three different winds make a chow even with a gap: 0x41, 0x43 and 0x44 here, beside the pair
  // of 0x52.
  EXPECT_TRUE(rule.HuTest_3n2Ex(count({0x41, 0x43, 0x44, 0x52, 0x52}), 0));
}

TEST_F(CountWinTest, GroupsOfThreeWithThePairPlaced) {
  EXPECT_TRUE(rule.HuTest_3n(count({0x11, 0x12, 0x13}), 0));
  EXPECT_TRUE(rule.HuTest_3n(count({0x11, 0x12}), 1));
  EXPECT_TRUE(rule.HuTest_3n(count({0x11, 0x11}), 1));
  EXPECT_FALSE(rule.HuTest_3n(count({0x11, 0x13}), 0));
  EXPECT_TRUE(rule.HuTest_3n(count({0x11, 0x11, 0x19, 0x19}), 2));
  // The total of three fits, but each lone tile needs two jokers to become a pung, four in all.
  EXPECT_FALSE(rule.HuTest_3n(count({0x11, 0x19}), 1));
  EXPECT_FALSE(rule.HuTest_3n(count({0x41, 0x42, 0x43}), 0));
  EXPECT_TRUE(rule.HuTest_3nEx(count({0x41, 0x42, 0x43}), 0));
  // Four tiles and -1 jokers add up to three, so the total alone would not refuse this hand.
  EXPECT_FALSE(rule.HuTest_3n(count({0x11, 0x12, 0x13, 0x14}), -1));
}

TEST_F(CountWinTest, PairsOnly) {
  const MAHS six_pairs = {0x11, 0x11, 0x23, 0x23, 0x35, 0x35, 0x41, 0x41, 0x52, 0x52, 0x19, 0x19};
  EXPECT_FALSE(rule.HuTest_2n(count(with(six_pairs, {0x27, 0x38})), 0));
  MAHS five_pairs = six_pairs;
  CMahBaseFunc::delmahs(five_pairs, {0x19, 0x19});
  // Each joker pairs one of the two single tiles, so one joker is too few.
  EXPECT_TRUE(rule.HuTest_2n(count(with(five_pairs, {0x27, 0x38})), 2));
  EXPECT_FALSE(rule.HuTest_2n(count(with(five_pairs, {0x27, 0x38})), 1));
  EXPECT_TRUE(rule.HuTest_2n(count(with(six_pairs, {0x19, 0x19})), 0));  // four make two pairs
}

TEST_F(CountWinTest, NotTouching) {
  // Tiles of one suit must be at least three apart: 1 and 3 fail, while 1, 4 and 7 pass. Honours
  // need only differ from each other, so 0x41 and 0x42 may stand together.
  EXPECT_FALSE(rule.HuTest_BuDa(count({0x11, 0x13})));
  EXPECT_FALSE(rule.HuTest_BuDa(count({0x15, 0x16})));
  EXPECT_TRUE(rule.HuTest_BuDa(count({0x11, 0x14, 0x17, 0x41, 0x42, 0x51})));
  EXPECT_TRUE(rule.HuTest_BuDa(count({0x19, 0x21, 0x14})));  // suits do not touch
  EXPECT_FALSE(rule.HuTest_BuDa(count({0x11, 0x11, 0x14})));
  EXPECT_FALSE(rule.HuTest_BuDa(count({0x11, 0x14, 0x52, 0x52})));
}

TEST_F(CountWinTest, ThirteenOrphans) {
  EXPECT_TRUE(rule.HuTest_13Yao(count(with(kOrphans, {0x53})), 0));
  EXPECT_TRUE(rule.HuTest_13Yao(count(kOrphans), 1));
  MAHS twelve = kOrphans;
  CMahBaseFunc::delmah(twelve, 0x29);
  // The joker stands for the missing 0x29 and the second 0x11 gives the pair. Without a joker,
  // further copies of other orphans cannot fill that gap.
  EXPECT_TRUE(rule.HuTest_13Yao(count(with(twelve, {0x11})), 1));
  EXPECT_FALSE(rule.HuTest_13Yao(count(with(twelve, {0x11, 0x11})), 0));
  EXPECT_FALSE(rule.HuTest_13Yao(count(kOrphans), 0));
  EXPECT_FALSE(rule.HuTest_13Yao(count(with(twelve, {0x11, 0x19})), 0));
}

TEST_F(CountWinTest, KnittedNotTouching) {
  const TJOKERDATA jokers = {{0x25}, {}};
  // Pattern 1 with four honours and a joker.
  EXPECT_TRUE(rule.hutest_bukao({0x11, 0x14, 0x17, 0x22, 0x28, 0x33, 0x36, 0x39, 0x41, 0x42,
                                 0x43, 0x51, 0x52, 0x25},
                                jokers));
  // 0x24 belongs to the 1-4-7 row, which the first suit has already taken; each suit needs a row
  // of its own.
  EXPECT_FALSE(rule.hutest_bukao({0x11, 0x14, 0x17, 0x24}, jokers));
  EXPECT_FALSE(rule.hutest_bukao({0x11, 0x11}, jokers));
  // The rows may fall to the suits in any order, and the hand may be short of fourteen tiles.
  EXPECT_TRUE(rule.hutest_bukao({0x31, 0x22, 0x19, 0x53}, jokers));
}

TEST_F(CountWinTest, HonourGroupSpendsTheCheaperReading) {
  struct Case {
    const char* what;
    // Each slot counts one face of the group; slots not listed are zero.
    unsigned char group[MAH_GROUP_SIZE];
    int jokers, pair;
    bool fits;
    int jokers_after, pair_after;
  };
  const Case cases[] = {
      {"empty", {}, 0, 0, true, 0, 0},
      {"a pung", {3}, 0, 0, true, 0, 0},
      {"a pair takes the pair", {2}, 0, 0, true, 0, 1},
      {"a single and a joker", {1}, 1, 0, true, 0, 1},
      {"a second pair costs a joker", {2}, 1, 1, true, 0, 1},
      {"three singles need five jokers", {1, 1, 1}, 4, 0, false, 4, 0},
      {"a quad", {4}, 1, 0, true, 0, 1},
      {"negative jokers", {3}, -1, 0, false, -1, 0},
  };
  for (const Case& c : cases) {
    // The call changes both values, so it works on copies and the case keeps its start values. For
    // three singles, one joker makes the pair and two more complete each of the others: five.
    int jokers = c.jokers;
    int pair = c.pair;
    EXPECT_EQ(rule.CheckODoubleNoOrderGroup(c.group, MAH_GROUP_SIZE, jokers, pair), c.fits)
        << c.what;
    // After a refusal the two counts are not compared, so the after values of such a row promise
    // nothing.
    if (!c.fits) continue;
    EXPECT_EQ(jokers, c.jokers_after) << c.what;
    EXPECT_EQ(pair, c.pair_after) << c.what;
  }
}

TEST_F(CountWinTest, HonourChowGroupWeighsItsCounts) {
  struct Case {
    const char* what;
    unsigned char group[MAH_GROUP_SIZE];
    int jokers, pair;
    bool fits;
    int jokers_after, pair_after;
  };
  const Case cases[] = {
      {"three winds are a chow", {1, 1, 1}, 0, 0, true, 0, 0},
      {"two singles and a joker make a chow", {1, 0, 1}, 1, 0, true, 0, 0},
      {"with the pair placed, a pair needs a joker", {0, 2}, 1, 1, true, 0, 1},
      {"a single and a pair with the pair placed", {1, 2}, 2, 1, false, 2, 1},
      {"a single and a pair with the pair placed, enough jokers", {1, 2}, 3, 1, true, 0, 1},
      {"a pair alone is the pair", {2}, 0, 0, true, 0, 1},
      {"a pung stays open", {3}, 0, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    // With the pair placed, {1, 2} costs three jokers: two for the single and one for the pair, or
    // one to finish a chow and two for the tile left over.
    int jokers = c.jokers;
    int pair = c.pair;
    EXPECT_EQ(rule.CheckODoubleNoOrderGroupEx(c.group, MAH_GROUP_SIZE, jokers, pair), c.fits)
        << c.what;
    if (!c.fits) continue;
    EXPECT_EQ(jokers, c.jokers_after) << c.what;
    EXPECT_EQ(pair, c.pair_after) << c.what;
  }
}

TEST_F(CountWinTest, NumberSuitGroupSpendsTheFewestJokers) {
  int jokers = 3;
  int pair = 0;
  const unsigned char chow_and_single[MAH_GROUP_SIZE] = {1, 1, 1, 0, 0, 0, 0, 0, 1};
  EXPECT_TRUE(rule.CheckOneDoubleOrderGroup(chow_and_single, MAH_GROUP_SIZE, jokers, pair));
  EXPECT_EQ(jokers, 2);  // the 9 takes one joker as the pair
  EXPECT_EQ(pair, 1);
  // Carries on with the two jokers left by the call above. No pair is allowed here, so the 9 has
  // to become a group.
  EXPECT_TRUE(rule.CheckNoDoubleOrderGroup(chow_and_single, MAH_GROUP_SIZE, jokers, pair));
  EXPECT_EQ(jokers, 0);  // now it needs two for a group

  unsigned char two_chows[MAH_GROUP_SIZE] = {2, 2, 2};
  EXPECT_TRUE(rule.CheckThreeCardGroup(two_chows, 0, 0));
  unsigned char off_the_end[MAH_GROUP_SIZE] = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_FALSE(rule.CheckThreeCardGroup(off_the_end, 0, 0));
  // The 8 and 9 cannot run on past the last slot, so the joker must serve as the 7. A fresh array
  // keeps the earlier call from affecting this one.
  unsigned char off_the_end_again[MAH_GROUP_SIZE] = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_TRUE(rule.CheckThreeCardGroup(off_the_end_again, 1, 0));
  EXPECT_FALSE(rule.CheckThreeCardGroup(off_the_end_again, -1, 0));

  // Two of the four 1s are the pair; the rest is 1-2-3 twice.
  const unsigned char quad[MAH_GROUP_SIZE] = {4, 2, 2};
  EXPECT_TRUE(rule.CheckDoubleThreeCardGroup(quad, 0, 0));
  const unsigned char lone[MAH_GROUP_SIZE] = {0, 0, 0, 0, 1};
  EXPECT_FALSE(rule.CheckDoubleThreeCardGroup(lone, 0, 0));
  EXPECT_TRUE(rule.CheckDoubleThreeCardGroup(lone, 1, 0));
}
