// The standard win tests against an independent search, over seeded random
// jokerless hands and hands built to win.
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>

#include "tests/rules/RulesTable.h"

namespace {

// Indexed by tile code; the entry is how many of that tile are held.
typedef std::array<unsigned char, MAH_COUNT_SIZE> Counts;

// The four ways to take three different tiles from 0x41 to 0x44, and the one run of 0x51 to 0x53.
const MAHGROUPS kHonourChows = {{0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44},
                                {0x42, 0x43, 0x44}, {0x51, 0x52, 0x53}};

// Tries every pair and every catalogue group at every step, remembering
// the answers of the counts it has seen.
class Search {
 public:
  // The catalogue stays fixed after this, which is what lets remembered answers serve later hands.
  explicit Search(MAHGROUPS groups) : catalogue(std::move(groups)) {}

  // A pair and n groups make 3n + 2 tiles, so other sizes fail before any search: 14 + 1 divides
  // by 3, 13 + 1 does not.
  bool wins(const MAHS& mahs) {
    Counts counts{};
    for (const unsigned char mah : mahs) ++counts[mah];
    return (mahs.size() + 1) % 3 == 0 && wins(counts, true);
  }

  const MAHGROUPS& groups() const { return catalogue; }

 private:
  // Takes away a pair or a group and asks itself about the rest. pair_open says that the pair is
  // still to be taken. The counts are the same on return as on entry.
  bool wins(Counts& counts, bool pair_open) {
    // With no tiles left the hand wins if the pair has been taken; three triplets without a pair
    // do not.
    if (std::all_of(counts.begin(), counts.end(), [](unsigned char c) { return c == 0; })) {
      return !pair_open;
    }
    std::string key(counts.begin(), counts.end());
    // The same counts can win with the pair open and lose with it taken, so the flag has to be
    // part of the key.
    key.push_back(pair_open ? 1 : 0);
    const auto known = memo.find(key);
    if (known != memo.end()) return known->second;
    bool found = false;
    for (int mah = 0; mah < MAH_COUNT_SIZE && pair_open && !found; ++mah) {
      if (counts[mah] < 2) continue;
      counts[mah] -= 2;
      found = wins(counts, false);
      // Puts the pair back, because the next pair and the groups below start from the full counts.
      counts[mah] += 2;
    }
    for (const MAHS& group : catalogue) {
      if (found) break;
      Counts rest = counts;
      bool fits = true;
      // Counts down on a copy, so a group that fits in part leaves no trace. A triplet against two
      // tiles passes at 2 and 1 and fails at 0.
      for (const unsigned char mah : group) fits = fits && rest[mah]-- > 0;
      if (fits) found = wins(rest, pair_open);
    }
    // Failures are stored as well as wins, which spares searching the same remainder again when it
    // is reached by another order of groups.
    memo.emplace(std::move(key), found);
    return found;
  }

  MAHGROUPS catalogue;
  std::map<std::string, bool> memo;
};

MAHS twice(const MAHS& mahs) {
  MAHS both = mahs;
  both.insert(both.end(), mahs.begin(), mahs.end());
  return both;
}

// Gives 21 runs, seven starting ranks in three suits, and 34 triplets: 55 groups, or 60 with the
// honour runs.
MAHGROUPS standard_groups(bool honour_chows) {
  MAHGROUPS groups;
  for (int suit = 1; suit <= 3; ++suit) {
    for (int rank = 1; rank <= 7; ++rank) {
      const unsigned char mah = static_cast<unsigned char>(suit * 16 + rank);
      groups.push_back({mah, static_cast<unsigned char>(mah + 1), static_cast<unsigned char>(mah + 2)});
    }
  }
  if (honour_chows) groups.insert(groups.end(), kHonourChows.begin(), kHonourChows.end());
  for (unsigned char mah : {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23,
                            0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36,
                            0x37, 0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53}) {
    groups.push_back({mah, mah, mah});
  }
  return groups;
}

class WinDifferentialTest : public ::testing::Test {
 protected:
  WinDifferentialTest() : standard(standard_groups(false)), honours(standard_groups(true)) {
    // Only the second rule object learns the honour runs; the first has to go on refusing them in
    // its separation calls.
    rule_ex.addchows(kHonourChows);
    rule.get_all_mahs(wall);
  }

  MAHS random_hand(std::mt19937& rng, std::size_t size) {
    // Shuffles the shared wall in place, so a hand depends on the earlier calls as well as on the
    // generator. The size must not exceed the wall's.
    std::shuffle(wall.begin(), wall.end(), rng);
    return MAHS(wall.begin(), wall.begin() + static_cast<long>(size));
  }

  // A pair and random groups of the catalogue, at most four of any tile.
  static MAHS built_hand(std::mt19937& rng, const MAHGROUPS& catalogue, std::size_t groups) {
    // Draws again until no tile occurs more than four times; two triplets of one tile, for
    // example, are thrown away.
    for (;;) {
      Counts counts{};
      MAHS mahs;
      const unsigned char pair = catalogue[rng() % catalogue.size()][0];
      mahs = {pair, pair};
      for (std::size_t i = 0; i < groups; ++i) {
        const MAHS& group = catalogue[rng() % catalogue.size()];
        mahs.insert(mahs.end(), group.begin(), group.end());
      }
      for (const unsigned char mah : mahs) ++counts[mah];
      if (std::all_of(counts.begin(), counts.end(), [](unsigned char c) { return c <= 4; })) {
        std::shuffle(mahs.begin(), mahs.end(), rng);
        return mahs;
      }
    }
  }

  // Checks every answer for one hand; returns whether it wins.
  bool agree(const MAHS& hand) {
    unsigned char counts[MAH_COUNT_SIZE];
    unsigned char jokercnt = 0;
    rule.format_each_count(hand, {}, counts, jokercnt);
    MAHS ordered = hand;
    // The separation calls get the ordered copy, while the count tests and the search do not
    // depend on order.
    rule.ordermahs(ordered, {});
    const std::string text = CMahBaseFunc::mahs_s(hand);

    const bool wins = standard.wins(hand);
    const bool wins_ex = honours.wins(hand);
    SEPHANDS readings;
    EXPECT_EQ(rule.HuTest_3n2(counts, 0), wins) << text;
    EXPECT_EQ(rule.sep_hu_stands(1, ordered, {}, readings), wins) << text;
    EXPECT_EQ(rule.has_sep_hu_stands(1, ordered, {}), wins) << text;
    // Asked of the plain rule object, so this test has to accept the honour runs without their
    // being added.
    EXPECT_EQ(rule.HuTest_3n2Ex(counts, 0), wins_ex) << text;
    EXPECT_EQ(rule_ex.sep_hu_stands(1, ordered, {}, readings), wins_ex) << text;
    EXPECT_EQ(rule_ex.has_sep_hu_stands(1, ordered, {}), wins_ex) << text;
    // The search knows one pair and groups but not seven pairs, so here the rule's two answers are
    // compared with each other.
    if (hand.size() == 14) {
      EXPECT_EQ(rule.HuTest_2n(counts, 0), rule.sep_hu_stands(2, ordered, {}, readings)) << text;
    }
    return wins;
  }

  Search standard;
  Search honours;
  // The tables must be declared before the references below, which are bound through them in
  // declaration order.
  RulesTable table{";"};
  RulesTable table_ex{";"};
  CMahRule& rule = *table.mr;
  CMahRule& rule_ex = *table_ex.mr;
  MAHS wall;
};

}  // namespace

TEST_F(WinDifferentialTest, RandomHandsAgreeWithTheSearch) {
  std::mt19937 rng(20261227);
  // All of the form 3n + 2, so the search never refuses a hand for its size.
  for (const std::size_t size : {2u, 5u, 8u, 11u, 14u}) {
    for (int i = 0; i < 300; ++i) agree(random_hand(rng, size));
  }
}

TEST_F(WinDifferentialTest, BuiltHandsAllWin) {
  std::mt19937 rng(7);
  // Zero groups gives the bare pair, the smallest winning hand.
  for (std::size_t groups = 0; groups <= 4; ++groups) {
    for (int i = 0; i < 100; ++i) {
      const MAHS hand = built_hand(rng, standard.groups(), groups);
      EXPECT_TRUE(agree(hand)) << CMahBaseFunc::mahs_s(hand);
      const MAHS honour_hand = built_hand(rng, honours.groups(), groups);
      // The result is left unused because agree() returns the answer without honour runs, which
      // may be false for this hand; the next line checks the one with them.
      agree(honour_hand);
      EXPECT_TRUE(honours.wins(honour_hand)) << CMahBaseFunc::mahs_s(honour_hand);
    }
  }
}

TEST_F(WinDifferentialTest, BuiltHandsWithOneTileChangedAgree) {
  std::mt19937 rng(11);
  for (std::size_t groups = 1; groups <= 4; ++groups) {
    for (int i = 0; i < 150; ++i) {
      MAHS hand = built_hand(rng, (i % 2 ? honours : standard).groups(), groups);
      const unsigned char other = wall[rng() % wall.size()];
      // A tile already held four times is not put in, which keeps the hand within the wall; the
      // unchanged hand is still checked.
      if (CMahBaseFunc::countmah(hand, other) < 4) hand[rng() % hand.size()] = other;
      agree(hand);
    }
  }
}

TEST_F(WinDifferentialTest, SevenPairsAgreeWithTypeTwo) {
  std::mt19937 rng(99);
  for (int i = 0; i < 300; ++i) {
    // Half of them made of pairs, so that both answers occur.
    const MAHS hand = i % 2 == 0 ? twice(random_hand(rng, 7)) : random_hand(rng, 14);
    agree(hand);
  }
}
