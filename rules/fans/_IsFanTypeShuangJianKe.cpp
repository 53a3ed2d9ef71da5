/*
 * Gives 1 when at least two pungs are led by tiles that pass isjian.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeShuangJianKe::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::pungs_led_by(*getmf(), [mr](unsigned char mah) { return mr->isjian(mah); }) > 1 ? 1 : 0;
}
