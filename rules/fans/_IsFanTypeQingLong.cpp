/*
 * Takes each unfixed chow led by an isyao tile and looks for free chows starting 3 and 6 ranks
 * higher in the same suit. A chow led by 0x11 needs others led by 0x14 and 0x17.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingLong::operator()(short, bool trial) {
  fanrules::ChowLists lists(*getmf());
  for (const TCOMB& comb : lists.unfixed) {
    const unsigned char mah = fanrules::first_tile(comb);
    if (!fanrules::is_chow(comb) || !getmr()->isyao(mah)) continue;
    const unsigned char middle = static_cast<unsigned char>(mah + 3);
    const unsigned char top = static_cast<unsigned char>(mah + 6);
    // All three counts must be positive, so that first_chow_of has a chow to find for each start
    // below.
    if (lists.unfixed_count(mah) > 0 && lists.unfixed_count(middle) > 0 &&
        lists.unfixed_count(top) > 0) {
      // Only a counting pass uses the chows up; a single test leaves them.
      if (trial) {
        COMBS straight = lists.first_chow_of(mah);
        CMahBaseFunc::addcombs(straight, lists.first_chow_of(middle));
        CMahBaseFunc::addcombs(straight, lists.first_chow_of(top));
        lists.commit(straight);
      }
      return 1;
    }
  }
  return 0;
}
