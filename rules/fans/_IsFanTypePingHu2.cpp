/*
 * The separation type alone decides: HAND_3N2 gives 1, whatever the melds are.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypePingHu2::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_3N2 ? 1 : 0;
}
