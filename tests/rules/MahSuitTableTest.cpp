// The per-suit tables: their answers, and how many a thread keeps as the
// sets of groups change from game to game.
#include "rules/MahSuitTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Group = MahSuitTable::Group;

// Every pung and chow of ranks 0-8.
std::vector<Group> standard_groups() {
  std::vector<Group> groups;
  for (unsigned char rank = 0; rank < 9; ++rank) groups.push_back({rank, rank, rank});
  // Chows start at ranks 0 to 6, which gives seven, and 16 groups together with the nine pungs.
  for (unsigned char rank = 0; rank + 2 < 9; ++rank)
    groups.push_back({rank, static_cast<unsigned char>(rank + 1), static_cast<unsigned char>(rank + 2)});
  return groups;
}

// The standard groups less those holding `rank`, as a joker of that rank
// leaves them; beyond rank 8 also less the pungs below `rank - 9`, so every
// index below 18 names its own set.
std::vector<Group> groups_numbered(int index) {
  std::vector<Group> groups = standard_groups();
  // Equal first and last ranks mark a pung. Index 2 drops the groups holding rank 2; index 11
  // drops those too, as 11 % 9 is 2, and also the pungs of ranks 0 and 1, which lie below 11 - 9.
  std::erase_if(groups, [&](const Group& group) {
    const bool holds = std::find(group.begin(), group.end(), index % 9) != group.end();
    const bool low_pung = index >= 9 && group[0] == group[2] && group[0] < index - 9;
    return holds || low_pung;
  });
  return groups;
}

// Ranks past the end of the list add nothing, so a short list means zeros for the rest and an
// empty one gives key 0.
int key_of(const std::vector<int>& counts) {
  int key = 0;
  for (std::size_t rank = 0; rank < counts.size(); ++rank)
    key += counts[rank] * MahSuitTable::kPower[rank];
  return key;
}

struct SuitCase {
  std::vector<int> counts;  // ranks 1-9
  bool pair;
  bool fits;
};

// The pair flag asks for one pair beside the groups. Counts 4, 4, 4, 2 fit with it as four chows
// of ranks 1-3 and a pair of rank 4; without it, 14 tiles cannot be split into threes.
const SuitCase kStandardCases[] = {
    {{}, false, true},
    {{}, true, false},
    {{2}, true, true},
    {{2}, false, false},
    {{1, 1, 1}, false, true},
    {{1, 1, 1}, true, false},
    {{3, 1, 1}, true, true},  // pair, then chow
    {{1, 1, 1, 1, 1, 1, 1, 1, 1}, false, true},
    {{3, 1, 1, 1, 2, 1, 1, 1, 3}, true, true},  // nine gates, the fifth doubled
    {{4, 4, 4, 2}, true, true},
    {{4, 4, 4, 2}, false, false},
    {{1, 0, 1, 0, 1}, false, false},
    {{0, 0, 0, 0, 0, 0, 0, 1, 1}, false, false},
};

TEST(MahSuitTableTest, DecidesTheStandardGroupsByCounts) {
  MahSuitTable table(standard_groups());
  for (const SuitCase& row : kStandardCases) {
    EXPECT_EQ(table.fits(key_of(row.counts), row.pair), row.fits)
        << "counts starting " << (row.counts.empty() ? 0 : row.counts[0]) << " pair " << row.pair;
  }
}

TEST(MahSuitTableTest, ATableAskedAgainWhileKeptIsTheSameTable) {
  // Holding the pointer keeps the table alive, so the comparisons below cannot be misled by a
  // reused address.
  const std::shared_ptr<MahSuitTable> first = MahSuitTable::of(groups_numbered(0));
  EXPECT_EQ(MahSuitTable::of(groups_numbered(0)), first);
  EXPECT_NE(MahSuitTable::of(groups_numbered(1)), first);
}

TEST(MahSuitTableTest, AThreadKeepsOnlyTheMostRecentlyAskedTables) {
  const int sets = 2 * static_cast<int>(MahSuitTable::kKept) + 2;
  // The groups are numbered up to 17, so this bounds kKept at 8, where 2 * 8 + 2 is 18.
  ASSERT_LE(sets, 18);
  // Weak pointers do not keep the tables alive, so an expired one shows that the thread has let
  // its table go. If kKept were 4, ten sets would be asked for and those numbered 6 to 9 should
  // survive.
  std::vector<std::weak_ptr<MahSuitTable>> made;
  for (int index = 0; index < sets; ++index) made.push_back(MahSuitTable::of(groups_numbered(index)));
  for (int index = 0; index < sets; ++index) {
    const bool recent = index >= sets - static_cast<int>(MahSuitTable::kKept);
    EXPECT_EQ(!made[static_cast<std::size_t>(index)].expired(), recent) << "set " << index;
  }
}

TEST(MahSuitTableTest, ATableAskedAgainStaysKeptAsOthersAreMade) {
  const std::weak_ptr<MahSuitTable> often = MahSuitTable::of(standard_groups());
  for (int index = 0; index < 18; ++index) {
    MahSuitTable::of(groups_numbered(index));
    // Asking again in each round renews the table's place. Without it the other sets would push
    // the table out, as the next test shows.
    ASSERT_NE(MahSuitTable::of(standard_groups()), nullptr);
  }
  EXPECT_FALSE(often.expired());
}

TEST(MahSuitTableTest, AHeldTableOutlivesItsPlaceAndAgreesWithItsSuccessor) {
  // The shared pointer keeps this table usable after its place is taken. It also keeps its address
  // in use, so the remade table must differ from it.
  const std::shared_ptr<MahSuitTable> held = MahSuitTable::of(standard_groups());
  for (int index = 0; index < 18; ++index) MahSuitTable::of(groups_numbered(index));
  const std::shared_ptr<MahSuitTable> remade = MahSuitTable::of(standard_groups());
  ASSERT_NE(remade, held);
  for (const SuitCase& row : kStandardCases) {
    const int key = key_of(row.counts);
    EXPECT_EQ(held->fits(key, row.pair), row.fits);
    EXPECT_EQ(remade->fits(key, row.pair), row.fits);
  }
}

}  // namespace
