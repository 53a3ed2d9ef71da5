/*
 * Pays 1 when some meld tile passes isjian and has a pung or kong; two such sets still pay 1.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeJianKe::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  return fanrules::some_meld_tile(
             *mf,
             [mf, mr](unsigned char mah) { return mr->isjian(mah) && fanrules::has_pung_or_kong(*mf, mah); })
             ? 1
             : 0;
}
