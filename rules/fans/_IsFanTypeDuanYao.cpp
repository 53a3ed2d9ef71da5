/*
 * Pays 1 when no tile is an honour, a 1 or a 9, which leaves ranks 2 to 8.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeDuanYao::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::every_tile(
             *getmf(),
             [mr](unsigned char mah) { return !mr->iszi(mah) && !mr->isyao(mah) && !mr->isjiu(mah); })
             ? 1
             : 0;
}
