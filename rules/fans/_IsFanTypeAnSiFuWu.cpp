/*
 * Pays 1 when fives_in_chows, called with 3, counts four or more.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnSiFuWu::operator()(short, bool) {
  return fanrules::fives_in_chows(*getmf(), getseat(), 3) > 3 ? 1 : 0;
}
