/*
 * Scores 1 at the first unfixed chow that occurs three times unfixed, and commits those three to
 * the lists before returning.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeYiSeSanTongShun::operator()(short, bool) {
  fanrules::ChowLists lists(*getmf());
  for (const TCOMB& comb : lists.unfixed) {
    if (!fanrules::is_chow(comb)) continue;
    const unsigned char mah = fanrules::first_tile(comb);
    if (lists.unfixed_count(mah) != 3) continue;
    const COMBS chows = lists.chows_of(mah);
    if (chows.size() == 3) {
      lists.commit(chows);
      return 1;
    }
  }
  return 0;
}
