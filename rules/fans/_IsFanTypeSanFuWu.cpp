/*
 * The chow tiles must include rank 5 of all three suits.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeSanFuWu::operator()(short, bool) {
  return fanrules::contains_each(fanrules::chow_tiles(*getmf()), {0x15, 0x25, 0x35}) ? 1 : 0;
}
