/*
 * Scores 1 when some meld tile starts three chows one or two ranks apart: from 2, that is 2, 3, 4
 * or 2, 4, 6.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeYiSeSanBuGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  const auto chows = [mf](unsigned char t) { return mf->get_chow_cnt(t) > 0; };
  // The empty check must come first, because front() needs a tile.
  return fanrules::some_meld_tile(
             *mf, [mr](const TCOMB& comb) { return !comb.valmahs.empty() && mr->isxu(comb.valmahs.front()); },
             [&chows](unsigned char mah) {
               return fanrules::runs_with(mah, {0, 1, 2}, chows) ||
                      fanrules::runs_with(mah, {0, 2, 4}, chows);
             })
             ? 1
             : 0;
}
