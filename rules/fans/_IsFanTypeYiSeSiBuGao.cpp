/*
 * Scores 1 when a chow tile starts four chows one or two ranks apart. Steps of two fit only from
 * rank 1, as 1, 3, 5, 7, since no chow starts above 7.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeYiSeSiBuGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  const auto chows = [mf](unsigned char t) { return mf->get_chow_cnt(t) > 0; };
  return fanrules::some_meld_tile(
             *mf, [](const TCOMB& comb) { return fanrules::is_chow_kind(comb.kind); },
             [mr, &chows](unsigned char mah) {
               return mr->isxu(mah) && (fanrules::runs_with(mah, {0, 1, 2, 3}, chows) ||
                                        fanrules::runs_with(mah, {0, 2, 4, 6}, chows));
             })
             ? 1
             : 0;
}
