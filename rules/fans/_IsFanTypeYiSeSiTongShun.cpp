/*
 * Scores 1 when a chow occurs four times. Each of the four equal chows passes the filter, so the
 * count is reduced to 1.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeYiSeSiTongShun::operator()(short, bool) {
  CMahFan* mf = getmf();
  return fanrules::count_melds(*mf,
                               [mf](const TCOMB& comb) {
                                 return fanrules::is_chow_kind(comb.kind) &&
                                        mf->get_comb_cnt(comb.valmahs) == 4;
                               }) > 0
             ? 1
             : 0;
}
