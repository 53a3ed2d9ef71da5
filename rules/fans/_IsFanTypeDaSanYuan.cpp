/*
 * Pays 1 when exactly three pungs are led by tiles that isjian accepts.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeDaSanYuan::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::pungs_led_by(*getmf(), [mr](unsigned char mah) { return mr->isjian(mah); }) == 3 ? 1 : 0;
}
