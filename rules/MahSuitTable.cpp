/*
 * Decides whether a suit's counts split into groups by taking out a pair or a group and asking
 * fits about the smaller key, down to zero. Each answer enters the shared table's memo, so equal
 * counts are searched once per table.
 */
#include "rules/MahSuitTable.h"

#include <algorithm>

std::shared_ptr<MahSuitTable> MahSuitTable::of(const std::vector<Group>& groups) {
  // The most recently asked first.
  thread_local std::vector<std::shared_ptr<MahSuitTable>> kept;
  auto found = std::find_if(kept.begin(), kept.end(), [&](const std::shared_ptr<MahSuitTable>& table) {
    return table->groups == groups;
  });
  if (found == kept.end()) {
    if (kept.size() == kKept) kept.pop_back();
    found = kept.insert(kept.begin(), std::make_shared<MahSuitTable>(groups));
  }
  // Keeps the order of last use, so that the pop_back above drops the table asked for longest ago.
  std::rotate(kept.begin(), found, found + 1);
  return kept.front();
}

MahSuitTable::MahSuitTable(const std::vector<Group>& groups)
    : groups(groups), memo(static_cast<std::size_t>(kPower[kRanks - 1]) * (kMaxCount + 1), 0) {
  for (const Group& group : groups) {
    for (const unsigned char rank : group) {
      std::vector<Group>& list = holding[rank];
      // A group such as {2, 2, 2} names its rank three times but is filed once.
      if (std::find(list.begin(), list.end(), group) == list.end()) list.push_back(group);
    }
  }
}

bool MahSuitTable::decide(int key, bool pair) {
  bool answer = false;
  if (key == 0) {
    answer = !pair;
  } else {
    int counts[kRanks];
    for (int rank = 0, rest = key; rank < kRanks; ++rank, rest /= kMaxCount + 1) {
      counts[rank] = rest % (kMaxCount + 1);
    }
    int low = 0;
    while (counts[low] == 0) ++low;
    // The lowest tile stands in the pair or in a group that holds it.
    answer = pair && counts[low] >= 2 && fits(key - 2 * kPower[low], false);
    for (const Group& group : holding[low]) {
      if (answer) break;
      int left[kRanks];
      std::copy(std::begin(counts), std::end(counts), left);
      bool fits_here = true;
      int sub = 0;
      for (const unsigned char rank : group) {
        fits_here = fits_here && left[rank]-- > 0;
        sub += kPower[rank];
      }
      // When tiles are lacking, sub may exceed key; the && keeps a negative key out of the memo.
      answer = fits_here && fits(key - sub, pair);
    }
  }
  const std::uint8_t known = pair ? 4 : 1;
  // The OR preserves the other question's bits: a yes with the pair adds 4 + 8.
  memo[static_cast<std::size_t>(key)] |= static_cast<std::uint8_t>(known | (answer ? known << 1 : 0));
  return answer;
}
