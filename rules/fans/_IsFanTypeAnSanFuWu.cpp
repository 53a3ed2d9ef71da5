/*
 * Pays 1 when fives_in_chows, called with 2, counts three or more.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnSanFuWu::operator()(short, bool) {
  return fanrules::fives_in_chows(*getmf(), getseat(), 2) > 2 ? 1 : 0;
}
