/*
 * Pays 1 when some class from the pung walk counts four or more.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQingSiDui::operator()(short, bool) {
  return fanrules::any_above(fanrules::walk_pung_classes(*getmf(), getseat()), 3) ? 1 : 0;
}
