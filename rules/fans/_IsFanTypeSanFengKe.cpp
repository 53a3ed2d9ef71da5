/*
 * Gives 1 when at least three pungs are led by tiles that pass isfeng.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanFengKe::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::pungs_led_by(*getmf(), [mr](unsigned char mah) { return mr->isfeng(mah); }) > 2 ? 1 : 0;
}
