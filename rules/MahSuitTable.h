#pragma once
// Whether the tiles of one suit (the codes that share a high half-byte,
// ranks 1-9) all stand in the groups filed within that suit, with or
// without one pair, decided from the suit's nine counts. The answers are
// remembered for every count the search has met, so a hand's suits are
// looked up rather than searched again. Tables are shared, one for each
// set of groups, by the rule objects of a thread; a rule object keeps the
// tables it uses alive. Each table holds about 2 MB and the groups change
// with every game's joker, so a thread keeps only the tables of its few
// most recently asked sets of groups.
//
//   MahSuitTable& t = *MahSuitTable::of(groups);
//   int key = 0;
//   for (int rank = 0; rank < 9; ++rank) key += counts[rank] * MahSuitTable::kPower[rank];
//   const bool sets_and_pair = t.fits(key, true);

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class MahSuitTable {
 public:
  static constexpr int kRanks = 9;
  // Counts of 0-4 copies; a count of five is beyond the table.
  static constexpr int kMaxCount = 4;
  static constexpr std::array<int, kRanks> kPower = {1, 5, 25, 125, 625, 3125, 15625, 78125,
                                                     390625};
  typedef std::array<unsigned char, 3> Group;  // ranks 0-8
  // How many tables a thread keeps besides those its rule objects still
  // hold: enough for the suits of a few games, the joker's suit apart.
  static constexpr std::size_t kKept = 8;

  // The table for these groups: the kept one, else a new one that is kept
  // in place of the table asked for longest ago.
  static std::shared_ptr<MahSuitTable> of(const std::vector<Group>& groups);

  explicit MahSuitTable(const std::vector<Group>& groups);

  // Do the counted tiles all stand in groups, with exactly one pair when
  // `pair`? The key holds each rank's count times its power.
  bool fits(int key, bool pair) {
    const std::uint8_t known = pair ? 4 : 1;
    const std::uint8_t entry = memo[static_cast<std::size_t>(key)];
    if ((entry & known) != 0) return (entry & (known << 1)) != 0;
    return decide(key, pair);
  }

 private:
  bool decide(int key, bool pair);

  std::vector<Group> groups;
  std::array<std::vector<Group>, kRanks> holding;  // the groups that hold each rank
  // Per key: 1 known without the pair, 2 its answer, 4 known with it, 8
  // its answer.
  std::vector<std::uint8_t> memo;
};
