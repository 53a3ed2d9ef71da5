/*
 * Pays 1 when some chow class counts exactly 3; 4 does not match.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQingSanFu::operator()(short, bool) {
  return fanrules::any_equal(fanrules::every_third_chow_classes(*getmf(), getseat()), 3) ? 1 : 0;
}
