#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeYiSeSanTongShun::operator()(short, bool) {
  fanscansc::ChowLists lists(*getmf());
  for (const TCOMB& comb : lists.unfixed) {
    if (!fanscansc::is_chow(comb)) continue;
    const unsigned char mah = fanscansc::first_tile(comb);
    if (lists.unfixed_count(mah) != 3) continue;
    const COMBS chows = lists.chows_of(mah);
    if (chows.size() == 3) {
      lists.commit(chows);
      return 1;
    }
  }
  return 0;
}
