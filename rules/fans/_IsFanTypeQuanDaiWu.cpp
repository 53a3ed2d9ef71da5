/*
 * Every meld needs at least one tile that passes iswu.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

#include <algorithm>

short _IsFanTypeQuanDaiWu::operator()(short, bool) {
  // A hand with a single comb gives 0 before any meld is read.
  if (getmf()->countcombs() == 1) return 0;
  CMahRule* mr = getmr();
  return fanrules::every_meld(*getmf(),
                              [mr](const TCOMB& comb) {
                                // An empty meld fails, because any_of over no tiles is false.
                                return std::any_of(comb.valmahs.begin(), comb.valmahs.end(),
                                                   [mr](unsigned char mah) { return mr->iswu(mah); });
                              })
             ? 1
             : 0;
}
