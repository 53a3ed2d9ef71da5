// The rule object's tile set, settings, jokers, meld sets and claim tests,
// and the chance seam.
#include "rules/CMahRule.h"
#include "rules/MahChance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/rules/RulesPrinters.h"
#include "tests/rules/ScriptedChance.h"
#include "tests/rules/SeededChance.h"

namespace {

class FullSet : public ::testing::Test {
 protected:
  FullSet() {
    for (unsigned char suit = 1; suit <= 6; ++suit) rule.add_by_suit(suit);
  }
  CMahRule rule;
};

TCOMB meld(MAHS mahs, MAHS outmahs, short seat, unsigned char kind) {
  TCOMB comb;
  // Copied before the move below, which takes the tiles out of mahs.
  comb.valmahs = mahs;
  comb.mahs = std::move(mahs);
  comb.outmahs = std::move(outmahs);
  comb.seat = seat;
  comb.kind = kind;
  return comb;
}

}  // namespace

// A new object already has its settings, four players and a count of 3, but no tiles; suits have
// to be added before the tile set can answer anything.
TEST(RuleSettingsTest, NewRuleObject) {
  CMahRule rule;
  EXPECT_TRUE(rule.check());
  EXPECT_NE(rule.getgrd(), nullptr);
  EXPECT_EQ(rule.get_max_player(), 4);
  EXPECT_EQ(rule.get_min_csh_cnt(), 3);
  rule.set_max_player(2);
  rule.set_min_csh_cnt(4);
  EXPECT_EQ(rule.get_max_player(), 2);
  EXPECT_EQ(rule.get_min_csh_cnt(), 4);
  MAHS all;
  rule.get_all_mahs(all);
  EXPECT_TRUE(all.empty());
}

// The 144 tiles are 108 in suits 1 to 3, 28 in suits 4 and 5 and 8 in suit 6. An unknown suit is
// refused when adding and has 0 as its first tile, but getmahs with an unknown suit gives the
// whole set.
TEST_F(FullSet, HoldsEveryTileOfTheWall) {
  MAHS all;
  rule.get_all_mahs(all);
  EXPECT_EQ(all.size(), 144u);
  EXPECT_EQ(all.front(), 0x11);
  EXPECT_EQ(all.back(), 0x68);
  EXPECT_EQ(rule.get_hua_num(), 8);
  EXPECT_EQ(rule.suitfirst(1), 0x11);
  EXPECT_EQ(rule.suitlast(4), 0x44);
  EXPECT_EQ(rule.suitfirst(7), 0);
  EXPECT_FALSE(rule.add_by_suit(7));
  EXPECT_FALSE(rule.add(0, 0x11, 1));
  MAHS xus;
  rule.getxus(xus);
  EXPECT_EQ(xus.size(), 108u);
  MAHS zis;
  rule.getzis(zis);
  EXPECT_EQ(zis.size(), 28u);
  MAHS dots;
  rule.getmahs(3, dots);
  EXPECT_EQ(dots.size(), 36u);
  rule.getmahs(9, dots);
  EXPECT_EQ(dots.size(), 144u);
}

// A suit is found by looking in the tile set, not by the high digit of the code: 0x45 begins with
// 4 but is not in the set, so its suit is 0.
TEST_F(FullSet, SuitsOfTiles) {
  struct Case {
    unsigned char mah;
    unsigned char suit;
  };
  for (const Case c : {Case{0x11, 1}, Case{0x29, 2}, Case{0x35, 3}, Case{0x44, 4}, Case{0x53, 5},
                       Case{0x68, 6}, Case{0x45, 0}, Case{0x72, 0}, Case{0x00, 0}}) {
    EXPECT_EQ(rule.getsuit(c.mah), c.suit) << int(c.mah);
    EXPECT_EQ(rule.ismah(c.mah), c.suit != 0) << int(c.mah);
  }
  EXPECT_TRUE(rule.isxu(0x29));
  EXPECT_FALSE(rule.isxu(0x41));
  EXPECT_TRUE(rule.iszi(0x41));
  EXPECT_TRUE(rule.iszi(0x52));
  EXPECT_FALSE(rule.iszi(0x61));
  EXPECT_TRUE(rule.isfirst(0x21));
  EXPECT_TRUE(rule.islast(0x53));
  EXPECT_FALSE(rule.isfirst(0x22));
}

// The rule here is empty, so these answers come from the code alone. The low digit gives the rank,
// but only in suits 1 to 3: 0x41 and 0x61 end in 1 and are still refused.
TEST(RuleTileSetTest, RanksByFixedCodeWhateverTheSet) {
  CMahRule rule;
  EXPECT_TRUE(rule.isyao(0x11));
  EXPECT_TRUE(rule.isyao(0x21));
  EXPECT_TRUE(rule.isyao(0x31));
  EXPECT_FALSE(rule.isyao(0x41));
  EXPECT_FALSE(rule.isyao(0x61));
  EXPECT_TRUE(rule.iswu(0x25));
  EXPECT_TRUE(rule.isjiu(0x39));
  EXPECT_FALSE(rule.isjiu(0x3A));
  EXPECT_EQ(rule.GetCardNum(0x37), 7);
}

// Asking for five copies when four exist removes none, so the suit keeps its 36 tiles. Once all
// four are gone the suit begins at 0x12 and a further removal fails.
TEST_F(FullSet, DelIsAllOrNothing) {
  EXPECT_FALSE(rule.del(0x11, 5));
  MAHS wans;
  rule.getwans(wans);
  EXPECT_EQ(wans.size(), 36u);
  EXPECT_TRUE(rule.del(0x11, 4));
  EXPECT_EQ(rule.getsuit(0x11), 0);
  EXPECT_EQ(rule.suitfirst(1), 0x12);
  EXPECT_FALSE(rule.del(0x11, 1));
  EXPECT_FALSE(rule.del(0x77, 1));
}

// Suit 5 was filed first, yet getsuit answers 3, so it is the suit number that decides and not the
// order of adding. The membership tests look at one suit each and are both true.
TEST(RuleTileSetTest, TileInTwoSuitsBelongsToTheLower) {
  CMahRule rule;
  rule.add(5, 0x33, 1);
  rule.add(3, 0x33, 1);
  EXPECT_EQ(rule.getsuit(0x33), 3);
  EXPECT_TRUE(rule.isjian(0x33));
  EXPECT_TRUE(rule.istong(0x33));
}

// The result goes suit by suit and keeps the hand's order within a suit: 0x35 stands before 0x11
// in the hand but comes out last. When nothing is found the output is emptied.
TEST_F(FullSet, FindAndHaveBySuit) {
  const MAHS hand = {0x41, 0x12, 0x61, 0x35, 0x11, 0x52, 0x22};
  MAHS out;
  EXPECT_TRUE(rule.findxus(hand, out));
  EXPECT_EQ(out, (MAHS{0x12, 0x11, 0x22, 0x35}));
  EXPECT_TRUE(rule.findzis(hand, out));
  EXPECT_EQ(out, (MAHS{0x41, 0x52}));
  EXPECT_FALSE(rule.findzis({0x11, 0x61}, out));
  EXPECT_TRUE(out.empty());
  rule.findhuas(hand, out);
  EXPECT_EQ(out, (MAHS{0x61}));
  EXPECT_TRUE(rule.havehua(hand));
  EXPECT_FALSE(rule.havejian({0x11, 0x41}));
  EXPECT_TRUE(rule.havexu({0x41, 0x29}));
  EXPECT_FALSE(rule.havezi({0x11, 0x29}));
}

TEST_F(FullSet, ResetEmptiesTheSetsButKeepsTheSettings) {
  rule.set_max_player(3);
  rule.addchow({0x11, 0x12, 0x13});
  rule.reset();
  MAHS all;
  rule.get_all_mahs(all);
  EXPECT_TRUE(all.empty());
  EXPECT_FALSE(rule.canchow({0x12, 0x13}, 0x11));
  EXPECT_EQ(rule.get_max_player(), 3);
}

// An instd takes the value of the joker, so 0x53 counts as 0x25. Without a joker there is no value
// to take and it keeps its own code.
TEST(RuleJokerTest, JokersAndInstds) {
  CMahRule rule;
  const TJOKERDATA jokers = {{0x25}, {0x53}};
  EXPECT_TRUE(rule.isjoker(0x25, jokers));
  EXPECT_FALSE(rule.isjoker(0x53, jokers));
  EXPECT_TRUE(rule.isinstd(0x53, jokers));
  EXPECT_EQ(rule.mahval(0x25, jokers), MAH_JOKER_VAL);
  EXPECT_EQ(rule.mahval(0x53, jokers), 0x25);
  EXPECT_EQ(rule.mahval(0x11, jokers), 0x11);
  const TJOKERDATA no_jokers = {{}, {0x53}};
  EXPECT_EQ(rule.mahval(0x53, no_jokers), 0x53);
}

// Only the sort value of an instd changes, not the tile. With joker 0x25 the tile 0x53 sorts as
// 0x25 and lands between 0x24 and 0x26. With jokers 0x33 and 0x14 it sorts as 0x14, the last of
// the list, and lands between 0x11 and 0x15.
TEST(RuleOrderTest, OrdersJokersFirstThenByCode) {
  CMahRule rule;
  struct Case {
    const char* what;
    MAHS hand;
    TJOKERDATA jokers;
    MAHS ordered;
  };
  const Case cases[] = {
      {"an instd sorts as the joker", {0x53, 0x11, 0x25, 0x19, 0x21}, {{0x25}, {0x53}},
       {0x25, 0x11, 0x19, 0x21, 0x53}},
      {"without instds plain ascending", {0x53, 0x11, 0x25, 0x19, 0x21}, {{0x25}, {}},
       {0x25, 0x11, 0x19, 0x21, 0x53}},
      {"an instd moves between its neighbours", {0x53, 0x31, 0x26, 0x24, 0x17}, {{0x25}, {0x53}},
       {0x17, 0x24, 0x53, 0x26, 0x31}},
      {"jokers grouped in list order", {0x11, 0x33, 0x25, 0x33, 0x25}, {{0x33, 0x25}, {}},
       {0x33, 0x33, 0x25, 0x25, 0x11}},
      {"no jokers: instds by their own code", {0x53, 0x12, 0x11}, {{}, {0x53}}, {0x11, 0x12, 0x53}},
      {"the instd sorts as the last joker", {0x53, 0x15, 0x31, 0x11}, {{0x33, 0x14}, {0x53}},
       {0x11, 0x53, 0x15, 0x31}},
      {"a single tile stays", {0x25}, {{0x25}, {0x53}}, {0x25}},
      {"repeated tiles without jokers", {0x19, 0x11, 0x37, 0x19, 0x11, 0x12, 0x19}, {},
       {0x11, 0x11, 0x12, 0x19, 0x19, 0x19, 0x37}},
      {"repeats behind the jokers", {0x19, 0x25, 0x11, 0x19, 0x25, 0x11}, {{0x25}, {}},
       {0x25, 0x25, 0x11, 0x11, 0x19, 0x19}},
  };
  for (const Case& c : cases) {
    MAHS hand = c.hand;
    EXPECT_TRUE(rule.ordermahs(hand, c.jokers));
    EXPECT_EQ(hand, c.ordered) << c.what;
  }
}

// The order the rule object has always given: the jokers to the front in
// list order, then an exchange sort with one pass for each instd value, in
// which that value sorts as the last joker.
MAHS exchange_order(MAHS mahs, const TJOKERDATA& jokers) {
  // Everything before p is a joker already in place. For 0x11 0x33 0x25 0x33 0x25 with jokers 0x33
  // and 0x25, p grows to 2 after the first joker and to 4 after the second, which leaves 0x11 at
  // the end.
  std::size_t p = 0;
  for (const unsigned char joker : jokers.jokers) {
    for (std::size_t i = p; i < mahs.size(); ++i) {
      if (mahs[i] == joker) std::swap(mahs[i], mahs[p++]);
    }
  }
  const unsigned char face = jokers.jokers.empty() ? 0 : jokers.jokers.back();
  // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty hand.
  for (std::size_t i = p; i + 1 < mahs.size(); ++i) {
    if (jokers.jokers.empty() || jokers.instds.empty()) {
      for (std::size_t j = i + 1; j < mahs.size(); ++j) {
        if (mahs[j] < mahs[i]) std::swap(mahs[i], mahs[j]);
      }
      continue;
    }
    // With two instds, each pass treats one of them as the joker and the other by its own code, so
    // the result can depend on the order of the passes. The passes must not be merged into one
    // comparison.
    for (const unsigned char instd : jokers.instds) {
      const auto key = [instd, face](unsigned char mah) { return mah == instd ? face : mah; };
      for (std::size_t j = i + 1; j < mahs.size(); ++j) {
        if (key(mahs[j]) < key(mahs[i])) std::swap(mahs[i], mahs[j]);
      }
    }
  }
  return mahs;
}

TEST(RuleOrderTest, OrdersSeededHandsAsTheExchangeSort) {
  CMahRule rule;
  // Besides the plain case these cover a second joker, a second instd, an instd with a lower code
  // than the joker, and one tile that is joker and instd at once.
  const TJOKERDATA settings[] = {
      {{0x25}, {0x53}}, {{0x25, 0x41}, {0x53}}, {{0x25}, {0x53, 0x52}},
      {{0x11}, {0x26}}, {{0x53}, {0x53}},       {{0x39}, {0x11, 0x53}},
  };
  const MAHS tiles = {0x11, 0x12, 0x19, 0x24, 0x25, 0x26, 0x29, 0x31, 0x39, 0x41, 0x52, 0x53};
  // The fixed seed gives the same hands on every run, so a failing hand can be found again.
  std::mt19937 random(1228);
  for (const TJOKERDATA& jokers : settings) {
    for (int round = 0; round < 400; ++round) {
      MAHS hand(1 + random() % 14);
      for (unsigned char& mah : hand) mah = tiles[random() % tiles.size()];
      MAHS ordered = hand;
      rule.ordermahs(ordered, jokers);
      ASSERT_EQ(ordered, exchange_order(hand, jokers))
          << CMahBaseFunc::mahs_s(hand) << " jokers " << CMahBaseFunc::mahs_s(jokers.jokers)
          << " instds " << CMahBaseFunc::mahs_s(jokers.instds);
    }
  }
}

// Tile order does not make a new group: the second call returns true but files nothing more. A
// chow is filed under three keys, a pung of equal tiles under one. Deleting removes the group
// under each of its tiles and leaves the keys with empty lists, so at() still finds them.
TEST(RuleGroupTest, FilesAGroupOnceUnderEachOfItsTiles) {
  CMahRule rule;
  EXPECT_TRUE(rule.addchow({0x11, 0x12, 0x13}));
  EXPECT_TRUE(rule.addchow({0x13, 0x12, 0x11}));
  EXPECT_TRUE(rule.addpung({0x11, 0x11, 0x11}));
  EXPECT_FALSE(rule.addchow({}));
  const MAHGROUPMAP& chows = rule.getgrd()->chows;
  ASSERT_EQ(chows.size(), 3u);
  for (const unsigned char mah : {0x11, 0x12, 0x13}) {
    ASSERT_EQ(chows.at(mah).size(), 1u) << int(mah);
    EXPECT_EQ(chows.at(mah)[0], (MAHS{0x11, 0x12, 0x13}));
  }
  const MAHGROUPMAP& pungs = rule.getgrd()->pungs;
  ASSERT_EQ(pungs.size(), 1u);
  EXPECT_EQ(pungs.at(0x11).size(), 1u);

  EXPECT_TRUE(rule.delchow({0x12, 0x11, 0x13}));
  for (const unsigned char mah : {0x11, 0x12, 0x13}) EXPECT_TRUE(chows.at(mah).empty());
  EXPECT_FALSE(rule.delchow({}));
  EXPECT_FALSE(rule.getgrd()->del_one_group(rule.getgrd()->chows, 0x19, {0x17, 0x18, 0x19}));
}

// The order under a tile is the order of filing, and testchow answers in that order. The reference
// must not be read after clearchows, which removes the list it refers to.
TEST(RuleGroupTest, KeepsFilingOrderAndClearsOneMapOnly) {
  CMahRule rule;
  rule.addchows({{0x12, 0x13, 0x14}, {0x11, 0x12, 0x13}, {0x13, 0x14, 0x15}});
  rule.addpung({0x13, 0x13, 0x13});
  const MAHGROUPS& under = rule.getgrd()->chows.at(0x13);
  ASSERT_EQ(under.size(), 3u);
  EXPECT_EQ(under[0], (MAHS{0x12, 0x13, 0x14}));
  EXPECT_EQ(under[1], (MAHS{0x11, 0x12, 0x13}));
  EXPECT_EQ(under[2], (MAHS{0x13, 0x14, 0x15}));
  rule.clearchows();
  EXPECT_TRUE(rule.getgrd()->chows.empty());
  EXPECT_TRUE(rule.canpung({0x13, 0x13}, 0x13));
}

// Every game clears its groups and files them again: a rule that has filed
// other groups before answers as one that filed these once, in its maps,
// its wins and its robot's readings.
TEST(RuleGroupTest, FilingAgainAfterAClearAnswersAsAFreshRule) {
  const MAHGROUPS runs = {{0x11, 0x12, 0x13}, {0x12, 0x13, 0x14}, {0x13, 0x14, 0x15}, {0x14, 0x15, 0x16}};
  const MAHGROUPS other_runs = {{0x12, 0x13, 0x14}, {0x14, 0x15, 0x16}, {0x21, 0x22, 0x23}};
  const MAHGROUPS triples = {{0x11, 0x11, 0x11}, {0x15, 0x15, 0x15}, {0x16, 0x16, 0x16}, {0x22, 0x22, 0x22}};
  const MAHGROUPS none;
  struct Filing {
    const char* what;
    const MAHGROUPS& chows;
    const MAHGROUPS& pungs;
  };
  // The order counts, as one rule object goes through all five filings. Coming back to earlier
  // lists after others would show anything left over from the filing in between.
  const Filing filings[] = {
      {"runs and triples", runs, triples},
      {"other runs", other_runs, triples},
      {"runs without triples", runs, none},
      {"the first groups again", runs, triples},
      {"other runs again", other_runs, triples},
  };
  const std::vector<MAHS> hands = {
      {0x11, 0x12, 0x13, 0x15, 0x15},
      {0x12, 0x13, 0x14, 0x16, 0x16},
      {0x11, 0x11, 0x11, 0x14, 0x15, 0x16, 0x22, 0x22},
      {0x13, 0x13, 0x21, 0x22, 0x23},
      {0x11, 0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x15, 0x15, 0x16, 0x22},
  };
  CMahRule refiled;
  for (const Filing& filing : filings) {
    refiled.clearchows();
    refiled.clearpungs();
    refiled.addchows(filing.chows);
    refiled.addpungs(filing.pungs);
    // Built anew for every filing, so it has no past that could affect its answers.
    CMahRule fresh;
    fresh.addchows(filing.chows);
    fresh.addpungs(filing.pungs);
    EXPECT_EQ(refiled.getgrd()->chows, fresh.getgrd()->chows) << filing.what;
    EXPECT_EQ(refiled.getgrd()->pungs, fresh.getgrd()->pungs) << filing.what;
    for (const MAHS& hand : hands) {
      const std::string shown = std::string(filing.what) + ": " + CMahBaseFunc::mahs_s(hand);
      EXPECT_EQ(refiled.getgrd()->has_sep_hu_stands(1, hand, {}),
                fresh.getgrd()->has_sep_hu_stands(1, hand, {}))
          << shown;
      MAHGROUPS groups_refiled, groups_fresh;
      MAHS left_refiled, left_fresh;
      refiled.getgrd()->sepchowpung(hand, groups_refiled, left_refiled);
      fresh.getgrd()->sepchowpung(hand, groups_fresh, left_fresh);
      EXPECT_EQ(groups_refiled, groups_fresh) << shown;
      EXPECT_EQ(left_refiled, left_fresh) << shown;
    }
  }
}

// A rule filing its whole lists again takes back what changed since the
// last filing instead: over a seeded run of changes it holds and answers
// as a rule that clears and adds every time, and whenever its change
// counter comes back to a value, its tile set and groups are those it held
// at that value before. The answers kept by that counter are checked
// against the walks of the maps themselves.
TEST(RuleGroupTest, RefilingTakesBackTheChangesAsClearingAndAddingWould) {
  const MAHGROUPS runs = {{0x11, 0x12, 0x13}, {0x12, 0x13, 0x14}, {0x13, 0x14, 0x15},
                          {0x14, 0x15, 0x16}, {0x21, 0x22, 0x23}, {0x41, 0x42, 0x43}};
  const MAHGROUPS other_runs = {{0x12, 0x13, 0x14}, {0x21, 0x22, 0x23}, {0x22, 0x23, 0x24}};
  const MAHGROUPS triples = {{0x11, 0x11, 0x11}, {0x15, 0x15, 0x15}, {0x22, 0x22, 0x22},
                             {0x41, 0x41, 0x41}};
  const MAHGROUPS fours = {{0x11, 0x11, 0x11, 0x11}, {0x15, 0x15, 0x15, 0x15},
                           {0x41, 0x41, 0x41, 0x41}};
  const MAHGROUPS extra = {{0x13, 0x14, 0x15}, {0x16, 0x17, 0x18}, {0x41, 0x42, 0x44},
                           {0x13, 0x51, 0x15}, {0x15, 0x15, 0x15}, {0x23, 0x23, 0x23}};
  const std::vector<MAHS> hands = {
      {0x11, 0x12, 0x13, 0x15, 0x15},
      {0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x41, 0x41},
      {0x11, 0x11, 0x11, 0x14, 0x15, 0x16, 0x22, 0x22},
      {0x13, 0x13, 0x21, 0x22, 0x23},
      {0x13, 0x51, 0x15, 0x41, 0x42, 0x43, 0x23, 0x23},
  };
  // Both objects get the same changes; they differ only when whole lists are filed, where one
  // calls refile and the other clear and then add.
  struct Rules {
    CMahRule refiled, cleared;
  } rules;
  // The operations of each kind, as calls on a rule object.
  struct Kind {
    std::function<void(CMahRule&, const MAHGROUPS&)> refile, adds;
    std::function<void(CMahRule&)> clear;
    std::function<void(CMahRule&, const MAHS&)> add, del;
  };
// Pasting builds the member names: KIND_OPS(chow) calls refilechows, addchows, clearchows, addchow
// and delchow. The five lambdas must stay in the order of the fields of Kind.
#define KIND_OPS(name)                                                            \
  Kind {                                                                          \
    [](CMahRule& r, const MAHGROUPS& g) { r.refile##name##s(g); },                \
        [](CMahRule& r, const MAHGROUPS& g) { r.add##name##s(g); },               \
        [](CMahRule& r) { r.clear##name##s(); },                                  \
        [](CMahRule& r, const MAHS& g) { r.add##name(g); },                       \
        [](CMahRule& r, const MAHS& g) { r.del##name(g); }                        \
  }
  const Kind kinds[] = {KIND_OPS(chow), KIND_OPS(pung), KIND_OPS(mkong), KIND_OPS(ckong),
                        KIND_OPS(tkong)};
#undef KIND_OPS
  // Row k belongs to kinds[k], so the two arrays have to be kept in the same order. The first list
  // of a row is the usual one, the second the exception.
  const MAHGROUPS* const lists[5][2] = {{&runs, &other_runs}, {&triples, &extra},
                                        {&fours, &triples}, {&fours, &runs}, {&fours, &extra}};
  // A full copy of the tiles and the five maps. It has to be a copy, since the rule goes on
  // changing while old states are kept for comparison.
  struct Held {
    MAHS tiles;
    MAHGROUPMAP maps[5];
    bool operator==(const Held&) const = default;
  };
  const auto held = [](CMahRule& rule) {
    Held now;
    rule.get_all_mahs(now.tiles);
    const CLMR& grd = *rule.getgrd();
    const MAHGROUPMAP* const maps[] = {&grd.chows, &grd.pungs, &grd.mkongs, &grd.ckongs, &grd.tkongs};
    for (int i = 0; i < 5; ++i) now.maps[i] = *maps[i];
    return now;
  };
  for (CMahRule* rule : {&rules.refiled, &rules.cleared}) {
    for (unsigned char suit = 1; suit <= 5; ++suit) rule->add_by_suit(suit);
  }
  std::map<std::uint64_t, Held> seen;
  std::mt19937 random(20261228);
  for (int step = 0; step < 600; ++step) {
    const Kind& kind = kinds[random() % 5];
    const std::size_t at = static_cast<std::size_t>(&kind - kinds);
    // Of twelve values, 0 to 3 file whole lists, 4 to 6 add a group, 7 to 9 delete one, 10 clears
    // one kind and 11 changes the tile set.
    const unsigned pick = random() % 12;
    std::string what;
    if (pick < 4) {
      // The whole lists again, mostly the first of each kind, as at the
      // start of every game.
      for (std::size_t k = 0; k < 5; ++k) {
        // For picks 0 to 2 each kind gets its first list. For pick 3 the chosen kind alone gets
        // its second list, so a refiling then has a real difference to work out for that kind.
        const MAHGROUPS& list = *lists[k][pick == 3 && k == at ? 1 : 0];
        kinds[k].refile(rules.refiled, list);
        kinds[k].clear(rules.cleared);
        kinds[k].adds(rules.cleared, list);
      }
      what = "refiled";
    } else if (pick < 7) {
      // The group may be filed already, and the deletion below may name one that is not; both
      // objects must treat such calls alike.
      const MAHS& group = extra[random() % extra.size()];
      for (CMahRule* rule : {&rules.refiled, &rules.cleared}) kind.add(*rule, group);
      what = "added " + CMahBaseFunc::mahs_s(group);
    } else if (pick < 10) {
      const MAHGROUPS& list = *lists[at][random() % 2];
      const MAHS& group = list[random() % list.size()];
      for (CMahRule* rule : {&rules.refiled, &rules.cleared}) kind.del(*rule, group);
      what = "deleted " + CMahBaseFunc::mahs_s(group);
    } else if (pick == 10) {
      for (CMahRule* rule : {&rules.refiled, &rules.cleared}) kind.clear(*rule);
      what = "cleared";
    } else {
      // A tile set change, now and then undone.
      const bool out = random() % 2 == 0;
      for (CMahRule* rule : {&rules.refiled, &rules.cleared}) {
        if (out) {
          rule->del(0x17, 1);
        } else if (rule->getgrd()->tongs.size() < 36) {
          rule->add(3, 0x39, 1);
        }
      }
      what = out ? "tile out" : "tile in";
    }
    const std::string shown = "step " + std::to_string(step) + " " + what;
    const Held now = held(rules.refiled);
    // Stops the test at the first difference, since every later step would start from two unlike
    // states.
    ASSERT_EQ(now, held(rules.cleared)) << shown;
    // try_emplace stores the state if the counter value is new and otherwise leaves the stored one
    // and returns it. A counter value seen twice must mean the same contents, or an answer kept
    // under that value would be wrong.
    const auto [before, fresh] = seen.try_emplace(rules.refiled.getgrd()->changes, now);
    if (!fresh) {
      ASSERT_EQ(before->second, now) << shown;
    }
    for (const MAHS& hand : hands) {
      const std::string case_shown = shown + ": " + CMahBaseFunc::mahs_s(hand);
      SEPHANDS readings;
      rules.refiled.sep_hu_stands(1, hand, {}, readings);
      // The yes or no answer must agree with the full search, which lists the actual readings.
      EXPECT_EQ(rules.refiled.has_sep_hu_stands(1, hand, {}), !readings.empty()) << case_shown;
      for (const unsigned char mah : {0x11, 0x13, 0x15, 0x23, 0x41}) {
        const CLMR::Claims all{true, true, true};
        const CLMR::Claims a = rules.refiled.canclaims(hand, mah, all);
        // Calling the three tests directly on the group object gives the answers that the combined
        // call is measured against, on the same state.
        CLMR& walked = *rules.refiled.getgrd();
        EXPECT_EQ(std::make_tuple(a.chow, a.pung, a.mkong),
                  std::make_tuple(walked.canchow(hand, mah), walked.canpung(hand, mah),
                                  walked.canmkong(hand, mah)))
            << case_shown << " claims " << int(mah);
        EXPECT_EQ(rules.refiled.canckong(hand, mah), rules.cleared.canckong(hand, mah))
            << case_shown << " concealed kong " << int(mah);
      }
      MAHGROUPS groups_refiled, groups_cleared;
      MAHS left_refiled, left_cleared;
      rules.refiled.getgrd()->sepchowpung(hand, groups_refiled, left_refiled);
      rules.cleared.getgrd()->sepchowpung(hand, groups_cleared, left_cleared);
      EXPECT_EQ(groups_refiled, groups_cleared) << case_shown;
      EXPECT_EQ(left_refiled, left_cleared) << case_shown;
    }
  }
}

class ClaimTest : public ::testing::Test {
 protected:
  // No suits are added, so claims depend on the filed groups alone. The second concealed kong has
  // four different tiles and is therefore filed under four keys, which matters for the number of
  // records below.
  ClaimTest() {
    rule.addchows({{0x11, 0x12, 0x13}, {0x12, 0x13, 0x14}});
    rule.addpung({0x15, 0x15, 0x15});
    rule.addmkong({0x15, 0x15, 0x15, 0x15});
    rule.addckongs({{0x15, 0x15, 0x15, 0x15}, {0x41, 0x42, 0x43, 0x44}});
    rule.addtkong({0x15, 0x15, 0x15, 0x15});
  }
  CMahRule rule;
};

// The claimed tile counts as one of the group and the hand must hold the rest: 0x12 and 0x13
// complete the chow of 0x11, 0x12 alone does not. The output is replaced on success and emptied on
// failure.
TEST_F(ClaimTest, ChowWithTheRestInHand) {
  EXPECT_TRUE(rule.canchow({0x12, 0x13}, 0x11));
  EXPECT_FALSE(rule.canchow({0x12}, 0x11));
  EXPECT_FALSE(rule.canchow({0x12, 0x13}, 0x19));
  COMBS out = {meld({0x19}, {}, 0, 1)};
  EXPECT_TRUE(rule.testchow({0x12, 0x13}, 0x11, 2, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], meld({0x11, 0x12, 0x13}, {0x11}, 2, TCOMB::KIND_CHOW));
  EXPECT_EQ(out[0].valmahs, (MAHS{0x11, 0x12, 0x13}));

  // Both chows through 0x12, in filing order.
  EXPECT_TRUE(rule.testchow({0x11, 0x13, 0x14}, 0x12, 3, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].mahs, (MAHS{0x11, 0x12, 0x13}));
  EXPECT_EQ(out[1].mahs, (MAHS{0x12, 0x13, 0x14}));
  EXPECT_FALSE(rule.testchow({0x19}, 0x12, 3, out));
  EXPECT_TRUE(out.empty());
}

// A pung needs two equal tiles in hand and a kong three, the discard being the last one. The
// record lists the discard in outmahs and carries the seat passed in.
TEST_F(ClaimTest, PungAndKongOnADiscard) {
  EXPECT_TRUE(rule.canpung({0x15, 0x15, 0x11}, 0x15));
  EXPECT_FALSE(rule.canpung({0x15, 0x11}, 0x15));
  EXPECT_FALSE(rule.canmkong({0x15, 0x15}, 0x15));
  EXPECT_TRUE(rule.canmkong({0x15, 0x15, 0x15}, 0x15));
  COMBS out;
  EXPECT_TRUE(rule.testpung({0x15, 0x15}, 0x15, 1, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], meld({0x15, 0x15, 0x15}, {0x15}, 1, TCOMB::KIND_PUNG));
  EXPECT_TRUE(rule.testmkong({0x15, 0x15, 0x15}, 0x15, 0, out));
  EXPECT_EQ(out[0], meld({0x15, 0x15, 0x15, 0x15}, {0x15}, 0, TCOMB::KIND_MKONG));
}

namespace {

// The concealed kong test read straight from the groups: a group filed
// under a tile of the hand that the hand and the drawn tile hold whole.
bool ckong_in_groups(CMahRule& rule, const MAHS& hand, unsigned char drawn) {
  MAHS with = hand;
  with.push_back(drawn);
  const MAHGROUPMAP& ckongs = rule.getgrd()->ckongs;
  // Searches only under tiles of the hand, not under the drawn one, so an empty hand gives false.
  // The drawn tile still counts towards completing a group, as when three 0x15 meet a fourth.
  for (const unsigned char tile : hand) {
    const auto filed = ckongs.find(tile);
    if (filed == ckongs.end()) continue;
    for (const MAHS& group : filed->second) {
      if (CMahBaseFunc::is_sub_mahs(with, group)) return true;
    }
  }
  return false;
}

}  // namespace

// The three claims asked at once answer as each asked alone, and the
// concealed kong as the groups say, however the groups change between two
// asks: groups of other sizes, a group of one tile, groups added, taken
// away and cleared.
TEST_F(ClaimTest, TogetherAsEachApartWhileTheGroupsChange) {
  struct Change {
    const char* name;
    void (*apply)(CMahRule& rule);
  };
  // The changes build on each other, as all are applied to the same rule object in turn. Moving an
  // entry changes what the later ones are tested against.
  const Change changes[] = {
      {"as made", [](CMahRule&) {}},
      {"a chow taken away", [](CMahRule& r) { r.delchow({0x11, 0x12, 0x13}); }},
      {"a two-tile chow", [](CMahRule& r) { r.addchow({0x11, 0x13}); }},
      {"a one-tile pung", [](CMahRule& r) { r.addpung({0x16}); }},
      {"a long chow", [](CMahRule& r) { r.addchow({0x14, 0x15, 0x16, 0x16, 0x17}); }},
      {"pungs cleared", [](CMahRule& r) { r.clearpungs(); }},
      {"a pung again", [](CMahRule& r) { r.addpung({0x16, 0x16, 0x16}); }},
      {"kongs cleared", [](CMahRule& r) { r.clearmkongs(); }},
      {"a kong of honours", [](CMahRule& r) { r.addmkong({0x41, 0x41, 0x41, 0x41}); }},
      {"chows cleared", [](CMahRule& r) { r.clearchows(); }},
      {"a concealed kong of a run", [](CMahRule& r) { r.addckong({0x14, 0x15, 0x16, 0x17}); }},
      {"a concealed kong taken away", [](CMahRule& r) { r.delckong({0x15, 0x15, 0x15, 0x15}); }},
      {"a two-tile concealed kong", [](CMahRule& r) { r.addckong({0x16, 0x16}); }},
      {"concealed kongs cleared", [](CMahRule& r) { r.clearckongs(); }},
      {"a concealed kong again", [](CMahRule& r) { r.addckong({0x41, 0x41, 0x41, 0x41}); }},
  };
  // From an empty hand to nine tiles in a row, so that groups of one, two, four and five tiles are
  // met with too few, just enough and more than enough tiles.
  const MAHS hands[] = {{},
                        {0x12, 0x13},
                        {0x11, 0x13, 0x14, 0x16},
                        {0x15, 0x15, 0x15, 0x16, 0x16},
                        {0x14, 0x15, 0x16, 0x16, 0x17, 0x41, 0x41, 0x41},
                        {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19}};
  const MAHS tiles = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x19, 0x41};
  for (const Change& change : changes) {
    change.apply(rule);
    for (const MAHS& hand : hands) {
      for (const unsigned char mah : tiles) {
        SCOPED_TRACE(std::string(change.name) + " hand " + CMahBaseFunc::mahs_s(hand) + " tile " +
                     std::to_string(mah));
        const CLMR::Claims can = rule.canclaims(hand, mah, {true, true, true});
        EXPECT_EQ(can.chow, rule.canchow(hand, mah));
        EXPECT_EQ(can.pung, rule.canpung(hand, mah));
        EXPECT_EQ(can.mkong, rule.canmkong(hand, mah));
        // A claim that is not asked for is answered false, even where the hand could make it.
        const CLMR::Claims none = rule.canclaims(hand, mah, {});
        EXPECT_FALSE(none.chow || none.pung || none.mkong);
        EXPECT_EQ(rule.canckong(hand, mah), ckong_in_groups(rule, hand, mah));
      }
    }
  }
}

TEST_F(ClaimTest, ConcealedKongReportedOncePerHandTile) {
  EXPECT_TRUE(rule.canckong({0x15, 0x15, 0x15}, 0x15));
  EXPECT_FALSE(rule.canckong({0x15, 0x15}, 0x15));
  COMBS out;
  // Here the hand already holds all the tiles, unlike canckong, which is given the drawn tile
  // apart. The 0x15 kong gives one record although the hand holds that tile four times, so five
  // records come out with the four of the mixed group. Its record is first although 0x44 leads the
  // hand.
  EXPECT_TRUE(rule.testckong({0x44, 0x15, 0x43, 0x15, 0x42, 0x15, 0x41, 0x15}, 3, out));
  // The wind group is filed under four tiles of the hand: four records.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0], meld({0x15, 0x15, 0x15, 0x15}, {}, 3, TCOMB::KIND_CKONG));
  for (std::size_t i = 1; i < out.size(); ++i) {
    EXPECT_EQ(out[i], meld({0x41, 0x42, 0x43, 0x44}, {}, 3, TCOMB::KIND_CKONG));
  }
  // testckong appends.
  EXPECT_TRUE(rule.testckong({0x15, 0x15, 0x15, 0x15}, 3, out));
  EXPECT_EQ(out.size(), 6u);
  COMBS none;
  EXPECT_FALSE(rule.testckong({0x15, 0x15, 0x15}, 3, none));
}

// An added kong is a laid-down meld plus one tile of the hand. The record keeps the seat of the
// meld, 2 here, and lists its three old tiles in outmahs. Unlike testckong, testtkong empties the
// output first.
TEST_F(ClaimTest, AddedKongTakesTheMeldsSeat) {
  const COMBS melds = {meld({0x12, 0x13, 0x14}, {0x12}, 1, TCOMB::KIND_CHOW),
                       meld({0x15, 0x15, 0x15}, {0x15}, 2, TCOMB::KIND_PUNG)};
  EXPECT_TRUE(rule.cantkong(melds, {0x11, 0x15}));
  EXPECT_FALSE(rule.cantkong(melds, {0x11, 0x16}));
  EXPECT_FALSE(rule.cantkong({}, {0x15}));
  COMBS out = {meld({0x19}, {}, 0, 1)};
  EXPECT_FALSE(rule.testtkong({}, {0x15}, out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(rule.testtkong(melds, {0x15, 0x11}, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], meld({0x15, 0x15, 0x15, 0x15}, {0x15, 0x15, 0x15}, 2, TCOMB::KIND_TKONG));
}

// Whether any meld is one of the added-kong groups less a held tile, asked
// the plain way: every tile held against every group and every meld.
bool grows_into_tkong(const std::vector<MAHS>& groups, const COMBS& melds, const MAHS& hand) {
  for (const unsigned char tile : hand) {
    for (const MAHS& group : groups) {
      for (const TCOMB& comb : melds) {
        // Meld and group are compared whole after sorting, so tile order is ignored, but a meld
        // with one tile too many does not count as containing the group.
        MAHS grown = comb.mahs;
        grown.push_back(tile);
        MAHS sorted = group;
        std::sort(grown.begin(), grown.end());
        std::sort(sorted.begin(), sorted.end());
        if (grown == sorted) return true;
      }
    }
  }
  return false;
}

TEST(AddedKongTest, AnswersAsEveryTileAgainstEveryMeld) {
  // The sets go from a plain kong to groups of mixed tiles and of one, two or three tiles. The
  // group 0x12 less its tile is an empty meld, which a held 0x12 completes.
  const std::vector<std::vector<MAHS>> group_sets = {
      {{0x15, 0x15, 0x15, 0x15}},
      {{0x15, 0x15, 0x15, 0x15}, {0x11, 0x11, 0x11, 0x11}, {0x41, 0x42, 0x43, 0x44}},
      {{0x11, 0x12, 0x13, 0x13}, {0x12, 0x11}},
      {{0x12}, {0x13, 0x15, 0x13}},
  };
  const MAHS pool = {0x11, 0x12, 0x13, 0x15, 0x41, 0x42, 0x43, 0x44};
  std::mt19937 chance(20261228);
  // Takes a remainder by n, so n may not be 0; the groups above all hold at least one tile.
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(chance() % n); };
  for (const std::vector<MAHS>& groups : group_sets) {
    CMahRule rule;
    rule.addtkongs(groups);
    bool seen[2] = {};
    for (int round = 0; round < 3000; ++round) {
      COMBS melds;
      // The number is drawn once, before the loop, and gives 0 to 3 melds. Empty meld lists and
      // empty hands are therefore part of the run.
      for (std::size_t m = pick(4); m > 0; --m) {
        MAHS tiles;
        if (pick(3) != 0) {
          // Mostly a group less one of its tiles, so the answer is often yes.
          tiles = groups[pick(groups.size())];
          tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pick(tiles.size())));
        } else {
          for (std::size_t n = pick(5); n > 0; --n) tiles.push_back(pool[pick(pool.size())]);
        }
        melds.push_back(meld(tiles, {}, 1, TCOMB::KIND_PUNG));
      }
      MAHS hand;
      for (std::size_t n = pick(7); n > 0; --n) hand.push_back(pool[pick(pool.size())]);
      const bool expected = grows_into_tkong(groups, melds, hand);
      seen[expected] = true;
      ASSERT_EQ(rule.cantkong(melds, hand), expected) << "round " << round << " hand " << ::testing::PrintToString(hand);
    }
    // Both answers must have come up for each set of groups, or the rounds would not show that
    // cantkong can tell them apart.
    EXPECT_TRUE(seen[0] && seen[1]);
  }
}

TEST(ChanceTest, PlatformGeneratorUntilASourceIsInstalled) {
  MahChance::seed(7);
  const long first = MahChance::draw();
  // Seeding the platform generator again restarts its sequence, so its first number must equal the
  // one draw returned from the same seed.
  srand48(7);
  EXPECT_EQ(first, lrand48());
  {
    // Installs itself for this block. The script starts over when used up, so the third draw is 5
    // again, and a seed is noted without changing the numbers.
    ScriptedChance scripted({5, 9});
    MahChance::seed(123);
    EXPECT_EQ(MahChance::draw(), 5);
    EXPECT_EQ(MahChance::draw(), 9);
    EXPECT_EQ(MahChance::draw(), 5);
    EXPECT_EQ(scripted.draws(), 3u);
    EXPECT_EQ(scripted.seeds(), (std::vector<long>{123}));
  }
  // install returns the source it replaces; null shows that the scripted one was taken out at the
  // end of its block.
  EXPECT_EQ(MahChance::install(nullptr), nullptr);
}

TEST(ChanceTest, SeededSourceRunsTheSequenceOfLrand48) {
  srand48(2026);
  // A braced list is evaluated from left to right, so the array holds the first three numbers in
  // the order they are drawn.
  const long expected[] = {lrand48(), lrand48(), lrand48()};
  SeededChance seeded(2026);
  for (const long value : expected) EXPECT_EQ(MahChance::draw(), value);
  // With the seeded source installed, the seed restarts that source, and the next draw is the
  // first number again.
  MahChance::seed(2026);
  EXPECT_EQ(MahChance::draw(), expected[0]);
}
