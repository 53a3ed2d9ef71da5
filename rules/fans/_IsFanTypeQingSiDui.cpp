/*
 * Gives 1 when some count from pung_classes is at least four.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingSiDui::operator()(short, bool) {
  return fanrules::any_above(fanrules::pung_classes(*getmf()), 3) ? 1 : 0;
}
