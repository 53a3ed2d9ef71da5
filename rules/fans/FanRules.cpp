/*
 * Answers questions about group counts, repeated tiles and recent table steps for the fan
 * evaluators. The group checks read the comb groups of CMahFan. The other two need its table data
 * and give 0 or false without it.
 */
#include "rules/fans/FanRules.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

#include <map>

namespace fanrules {

bool has_doubled_group(CMahFan& mf) {
  MAHGROUPS groups;
  mf.get_comb_groups(groups);
  for (const MAHS& group : groups) {
    // One joker pair lifts a group counted once to two, which is enough; with no groups the answer
    // stays false whatever the joker pairs.
    if (mf.get_comb_cnt(group) + mf.get_jokdbl_cnt() > 1) return true;
  }
  return false;
}

bool doubled_groups_above(CMahFan& mf, short threshold) {
  short spare = mf.get_jokdbl_cnt();
  short doubled = 0;
  MAHGROUPS groups;
  mf.get_comb_groups(groups);
  for (const MAHS& group : groups) {
    // Joker pairs are spent one by one: with threshold 1, counts 2 and 1 and one spare pair give
    // doubled 2, so true.
    const short count = mf.get_comb_cnt(group);
    if (count >= 2) {
      ++doubled;
    } else if (count == 1 && spare > 0) {
      --spare;
      ++doubled;
    }
    if (doubled > threshold) return true;
  }
  return false;
}

int held_four_times(CMahFan& mf, short seat) {
  CMahData* md = mf.getmd();
  if (md == nullptr) return 0;
  MAHS hand;
  md->get_hu_stands(seat, hand);
  std::map<unsigned char, int> counts;
  for (const unsigned char mah : hand) ++counts[mah];
  int fours = 0;
  for (const auto& [mah, count] : counts) {
    // A value held five times would not count, as the test is for exactly four.
    if (count == 4 && fours < 3) ++fours;
  }
  return fours;
}

bool drew_after_kong(CMahFan& mf, short n) {
  CMahData* md = mf.getmd();
  if (md == nullptr || md->getstate(0) != TACTIONDATA::STATE_TOOK) return false;
  const unsigned char before = md->getstate(n);
  return before == TACTIONDATA::STATE_MKONG || before == TACTIONDATA::STATE_CKONG ||
         before == TACTIONDATA::STATE_TKONG;
}

}  // namespace fanrules
