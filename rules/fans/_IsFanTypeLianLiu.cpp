/*
 * Counts chows of one suit that start three ranks apart, such as 1-2-3 with 4-5-6, at least one of
 * the two unfixed. The scan walks the chows, collects in moved those it has dealt with and commits
 * them, or stops early with a final result.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeLianLiu::operator()(short seat, bool trial) {
  CMahRule& mr = *getmr();
  fanrules::ChowLists lists(*getmf());
  if (lists.straight_pair_prefix(seat, trial)) return 0;
  if (lists.unfixed.empty()) return 0;
  short found = 0;
  short result = 0;
  lists.scan([&](const TCOMB& comb) {
    const unsigned char t0 = fanrules::first_tile(comb);
    if (!fanrules::is_free_chow(lists, comb)) return true;
    const unsigned char t3 = static_cast<unsigned char>(t0 + 3);
    const unsigned char t6 = static_cast<unsigned char>(t0 + 6);
    const bool low = mr.isyao(t0) || mr.iser(t0) || mr.issan(t0);
    // A chow from rank 1, 2 or 3 has none three ranks below it: 0x12 less 3 is 0x0f, outside the
    // suit.
    const short fixed_below = low ? 0 : lists.fixed_count(static_cast<unsigned char>(t0 - 3));
    const short fixed0 = lists.fixed_count(t0);
    const short fixed3 = lists.fixed_count(t3);
    // Only a chow from rank 1 can have another six ranks up, 7-8-9.
    const short fixed6 = mr.isyao(t0) ? lists.fixed_count(t6) : 0;
    const short free0 = lists.unfixed_count(t0);
    const short free3 = lists.unfixed_count(t3);
    const short free6 = mr.isyao(t0) ? lists.unfixed_count(t6) : 0;
    COMBS moved;
    // With 4-5-6 fixed, one free 1-2-3 and one free 7-8-9 each add 1, so found grows by 2.
    if (fixed_below != 0 || fixed0 != 0 || fixed3 != 0 || fixed6 != 0) {
      if (free0 > 0 && (fixed3 > 0 || fixed_below > 0)) {
        CMahBaseFunc::addcombs(moved, lists.chows_of(t0));
        found = static_cast<short>(found + free0);
      }
      if (free3 > 0 && (fixed6 > 0 || fixed0 > 0)) {
        CMahBaseFunc::addcombs(moved, lists.chows_of(t3));
        found = static_cast<short>(found + free3);
      }
      if (free6 > 0 && fixed3 > 0) {
        CMahBaseFunc::addcombs(moved, lists.chows_of(t6));
        found = static_cast<short>(found + free6);
      }
    } else if (free6 == 0 && free3 > 0) {
      if (free0 == 2 && free3 == 2) {
        result = 2;
        return false;
      }
      if ((free0 == 2 && free3 == 1) || (free0 == 1 && free3 == 2)) {
        result = 1;
        return false;
      }
      if (free0 == 1 && free3 == 1) ++found;
      CMahBaseFunc::addcombs(moved, lists.chows_of(t0));
      CMahBaseFunc::addcombs(moved, lists.chows_of(t3));
    }
    lists.commit(moved);
    return true;
  });
  // A result set by an early stop replaces the running count.
  return result != 0 ? result : found;
}
