/*
 * Pays 1 when the engine has split the hand as HAND_2N1.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypeBaDuiBan::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_2N1 ? 1 : 0;
}
