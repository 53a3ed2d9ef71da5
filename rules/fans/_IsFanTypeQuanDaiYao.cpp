/*
 * Every meld needs at least one tile that passes isyao, isjiu or iszi; its other tiles may be of
 * any class.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

#include <algorithm>

short _IsFanTypeQuanDaiYao::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::every_meld(*getmf(),
                              [mr](const TCOMB& comb) {
                                // One match is enough for the meld, while an empty meld fails
                                // because any_of over no tiles is false.
                                return std::any_of(comb.valmahs.begin(), comb.valmahs.end(),
                                                   [mr](unsigned char mah) {
                                                     return mr->isyao(mah) || mr->isjiu(mah) || mr->iszi(mah);
                                                   });
                              })
             ? 1
             : 0;
}
