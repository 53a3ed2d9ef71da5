// The groups the judge files in its rule object for a hand: which it
// deletes and adds for a joker, under the table's switches.
#include "rules/CMahRule.h"
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

namespace {

// Looks through the groups under every key, so a test need not know which tile a group is filed
// under.
bool filed(const MAHGROUPMAP& groups, const MAHS& group) {
  for (const auto& [mah, under] : groups) {
    for (const MAHS& other : under) {
      if (CMahBaseFunc::mahsequalex(other, group)) return true;
    }
  }
  return false;
}

}  // namespace

// With jokers and instds both switched off, opening 0x16 changes nothing. The high digit of a tile
// is its suit and the low one its rank, so 0x18, 0x19, 0x21 would cross suits and is no chow.
// Honours such as 0x41 form pungs and kongs but no chows by default.
TEST(JudgeGroupsTest, StandardGroupsWithoutJokers) {
  JudgeTable t;
  CMahRule& rule = *t.mr;
  t.md->set_have_joker(false);
  t.md->set_have_instd(false);
  const TJOKERDATA jokers = t.open_joker(0x16);
  EXPECT_TRUE(jokers.jokers.empty());
  EXPECT_TRUE(jokers.instds.empty());
  const CLMR& engine = *rule.getgrd();
  EXPECT_TRUE(filed(engine.chows, {0x17, 0x18, 0x19}));
  EXPECT_FALSE(filed(engine.chows, {0x18, 0x19, 0x21}));
  EXPECT_FALSE(filed(engine.chows, {0x41, 0x42, 0x43}));
  EXPECT_TRUE(filed(engine.pungs, {0x53, 0x53, 0x53}));
  for (const MAHGROUPMAP* kongs : {&engine.mkongs, &engine.ckongs, &engine.tkongs}) {
    EXPECT_TRUE(filed(*kongs, {0x44, 0x44, 0x44, 0x44}));
  }
}

// The opened 0x16 leaves its natural groups, and 0x53 fills rank 6 in the three chows that ran
// through it. The pung of 0x53 itself stays.
TEST(JudgeGroupsTest, OpenedTileIsTheJokerAndTheInstdTakesItsPlace) {
  JudgeTable t;
  CMahRule& rule = *t.mr;
  const TJOKERDATA jokers = t.open_joker(0x16);
  EXPECT_EQ(jokers.jokers, (MAHS{0x16}));
  EXPECT_EQ(jokers.instds, (MAHS{0x53}));
  const CLMR& engine = *rule.getgrd();
  for (const MAHS& through : {MAHS{0x14, 0x15, 0x16}, MAHS{0x15, 0x16, 0x17}, MAHS{0x16, 0x17, 0x18}}) {
    EXPECT_FALSE(filed(engine.chows, through)) << CMahBaseFunc::mahs_s(through);
  }
  for (const MAHS& instd : {MAHS{0x14, 0x15, 0x53}, MAHS{0x15, 0x53, 0x17}, MAHS{0x53, 0x17, 0x18}}) {
    EXPECT_TRUE(filed(engine.chows, instd)) << CMahBaseFunc::mahs_s(instd);
  }
  EXPECT_FALSE(filed(engine.pungs, {0x16, 0x16, 0x16}));
  EXPECT_FALSE(filed(engine.mkongs, {0x16, 0x16, 0x16, 0x16}));
  EXPECT_FALSE(filed(engine.ckongs, {0x16, 0x16, 0x16, 0x16}));
  EXPECT_FALSE(filed(engine.tkongs, {0x16, 0x16, 0x16, 0x16}));
  EXPECT_TRUE(filed(engine.pungs, {0x53, 0x53, 0x53}));
}

// A joker near the end of its suit has fewer chows to hand over: rank 1 or 9 has one, rank 2 or 8
// has two. For 0x12 these are 1-2-3 and 2-3-4 with 0x53 in place of the 2.
TEST(JudgeGroupsTest, InstdChowsStayInsideTheJokersSuit) {
  struct Case {
    unsigned char joker;
    MAHGROUPS added;
  };
  const Case cases[] = {
      {0x11, {{0x53, 0x12, 0x13}}},
      {0x12, {{0x11, 0x53, 0x13}, {0x53, 0x13, 0x14}}},
      {0x28, {{0x26, 0x27, 0x53}, {0x27, 0x53, 0x29}}},
      {0x39, {{0x37, 0x38, 0x53}}},
  };
  for (const Case& c : cases) {
    JudgeTable t;
    t.open_joker(c.joker);
    // at() throws if nothing was filed under 0x53, so a missing key fails the test too.
    const MAHGROUPS& under = t.mr->getgrd()->chows.at(0x53);
    EXPECT_EQ(under, c.added) << int(c.joker);
  }
}

// The chow and pung switches keep those groups for the joker, but its kongs are deleted all the
// same. With instds off, no chow is filed under 0x53.
TEST(JudgeGroupsTest, SwitchesKeepJokerGroups) {
  JudgeTable t;
  CMahRule& rule = *t.mr;
  t.md->set_joker_chow(true);
  t.md->set_joker_pung(true);
  t.md->set_have_instd(false);
  t.open_joker(0x16);
  const CLMR& engine = *rule.getgrd();
  EXPECT_TRUE(filed(engine.chows, {0x15, 0x16, 0x17}));
  EXPECT_TRUE(filed(engine.pungs, {0x16, 0x16, 0x16}));
  EXPECT_FALSE(filed(engine.ckongs, {0x16, 0x16, 0x16, 0x16}));
  EXPECT_EQ(engine.chows.count(0x53), 0u);
}

// Here 0x53 would stand in for itself, so it gains no chows, and as a joker it loses its pung.
TEST(JudgeGroupsTest, WithoutAnOpenedTileTheDragonIsBoth) {
  JudgeTable t;
  CMahRule& rule = *t.mr;
  const TJOKERDATA jokers = t.setup_jokers();
  EXPECT_EQ(jokers.jokers, (MAHS{0x53}));
  EXPECT_EQ(jokers.instds, (MAHS{0x53}));
  EXPECT_FALSE(filed(rule.getgrd()->pungs, {0x53, 0x53, 0x53}));
  EXPECT_EQ(rule.getgrd()->chows.count(0x53), 0u);
}

// Any three of the four winds make a chow once honour chows are on. Three of those four sets
// contain 0x42, and each is filed with 0x53 in its place.
TEST(JudgeGroupsTest, WindJokerChowsOnlyWithHonourChows) {
  JudgeTable t;
  t.md->set_zi_chow(true);
  t.open_joker(0x42);
  const MAHGROUPS& under = t.mr->getgrd()->chows.at(0x53);
  EXPECT_EQ(under, (MAHGROUPS{{0x41, 0x53, 0x43}, {0x41, 0x53, 0x44}, {0x53, 0x43, 0x44}}));
  JudgeTable plain;
  plain.open_joker(0x42);
  EXPECT_EQ(plain.mr->getgrd()->chows.count(0x53), 0u);
}
