/*
 * Gives 1 when some count from pung_classes is at least three.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingSanDui::operator()(short, bool) {
  return fanrules::any_above(fanrules::pung_classes(*getmf()), 2) ? 1 : 0;
}
