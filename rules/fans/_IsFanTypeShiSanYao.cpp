/*
 * Gives 1 when the hand's separation type is HAND_13YAO.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypeShiSanYao::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_13YAO ? 1 : 0;
}
