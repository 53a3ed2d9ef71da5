/*
 * Pays 1 when some class from the pung walk counts three or more.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQingSanDui::operator()(short, bool) {
  return fanrules::any_above(fanrules::walk_pung_classes(*getmf(), getseat()), 2) ? 1 : 0;
}
