/*
 * Pays 1 when the engine has split the hand as HAND_BUKAO.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypeBuKao::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_BUKAO ? 1 : 0;
}
