/*
 * Searches the unfixed chows for three of the same rank, one in each suit. On success it rewrites
 * the hand's fixed and unfixed lists, whatever trial says.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeSanSeSanTongShun::operator()(short, bool) {
  CMahFan& mf = *getmf();
  fanrules::ChowLists lists(mf);
  for (const TCOMB& comb : lists.unfixed) {
    const unsigned char mah = fanrules::first_tile(comb);
    unsigned char others[2];
    if (!fanrules::same_rank_others(*getmr(), mah, others)) continue;
    // The comb itself may be of another kind; these counts make sure that a free chow exists for
    // each of the three tiles.
    if (lists.unfixed_count(mah) <= 0 || lists.unfixed_count(others[0]) <= 0 ||
        lists.unfixed_count(others[1]) <= 0) {
      continue;
    }
    COMBS chows = lists.first_chow_of(mah);
    CMahBaseFunc::addcombs(chows, lists.first_chow_of(others[0]));
    CMahBaseFunc::addcombs(chows, lists.first_chow_of(others[1]));
    // What was fixed before is free again: only these three stay fixed.
    CMahBaseFunc::delcombs(lists.all, chows);
    mf.setfixes(chows);
    mf.setunfixes(lists.all);
    return 1;
  }
  return 0;
}
