/*
 * Some suit must have exactly three chows; a fourth rules that suit out.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingSanFu::operator()(short, bool) {
  return fanrules::any_equal(fanrules::chow_suits(*getmf()), 3) ? 1 : 0;
}
