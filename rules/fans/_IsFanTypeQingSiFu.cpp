/*
 * Gives 1 when some suit has exactly four chows.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingSiFu::operator()(short, bool) {
  return fanrules::any_equal(fanrules::chow_suits(*getmf()), 4) ? 1 : 0;
}
