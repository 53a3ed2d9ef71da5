/*
 * Gives 1 to a HAND_3N2 hand that tiles_among accepts for the six listed tile bytes.
 */
#include "rules/FanTypes.h"

#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeLvYiSe::operator()(short, bool) {
  if (getmf()->get_sep_type() != HAND_3N2) return 0;
  return fanrules::tiles_among(*getmf(), {0x22, 0x23, 0x24, 0x26, 0x28, 0x52}) ? 1 : 0;
}
