/*
 * Looks for chows of the same rank in different suits among the unfixed melds. The scan goes on
 * while its callback returns true; a clear case sets result and stops it, and the other matches
 * add to found. A result set there takes precedence over found.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

namespace {

// Runs a fan on the lists as they stand and puts them back afterwards.
template <class Fan>
short run_and_restore(fanrules::ChowLists& lists, short seat, bool trial) {
  const short value = fanrules::run<Fan>(lists.mf, seat, trial);
  // Without this, chows used up by one fan would be lost to the next one run on the same lists.
  lists.restore();
  return value;
}

}  // namespace

short _IsFanTypeXiXiangFeng::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  fanrules::ChowLists lists(mf);
  if (lists.unfixed.empty()) return 0;
  short found = 0;
  short result = 0;
  lists.scan([&](const TCOMB& comb) {
    const unsigned char mah = fanrules::first_tile(comb);
    unsigned char others[2];
    if (comb.valmahs.size() != 3 || !fanrules::is_chow(comb) || mf.get_chow_cnt(mah) <= 0 ||
        !fanrules::same_rank_others(*getmr(), mah, others)) {
      return true;
    }
    const short fixed_a = lists.fixed_count(others[0]);
    const short fixed_b = lists.fixed_count(others[1]);
    const short free_a = lists.unfixed_count(others[0]);
    const short free_b = lists.unfixed_count(others[1]);
    const short free_here = lists.unfixed_count(mah);
    if (fixed_a != 0 || fixed_b != 0) {
      if (free_here == 2 && (fixed_a == 2 || fixed_b == 2)) {
        result = 1;
        return false;
      }
      // The match is already fixed, so this tile's free chows are committed and each is counted.
      lists.commit(lists.chows_of(mah));
      found = static_cast<short>(found + free_here);
      return true;
    }
    if (free_a <= 0 && free_b <= 0) return true;
    if (free_here == 1) {
      if (free_a == 2 || free_b == 2) {
        result = 1;
        return false;
      }
      if (free_a == 1 || free_b == 1) {
        if (run_and_restore<_IsFanTypeLianLiu>(lists, seat, trial) == 2 ||
            run_and_restore<_IsFanTypeLaoShaoFu>(lists, seat, trial) == 2) {
          result = 1;
          return false;
        }
        ++found;
      }
    } else if (free_here == 2) {
      // Two free chows on both sides make two pairs, hence 2.
      if (free_a == 2 || free_b == 2) {
        result = 2;
        return false;
      }
      if (free_a == 1 || free_b == 1) {
        result = 1;
        return false;
      }
    }
    return true;
  });
  if (result != 0) return result;
  // Two free matching chows are each counted, so found 2 gives 1.
  return found % 2 == 1 ? found : static_cast<short>(found / 2);
}
