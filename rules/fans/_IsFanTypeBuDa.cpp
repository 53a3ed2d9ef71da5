/*
 * Pays 1 when the engine has split the hand as HAND_BUDA.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypeBuDa::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_BUDA ? 1 : 0;
}
