/*
 * Pays 1 when some chow class counts exactly 4, not 3.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQingSiFu::operator()(short, bool) {
  return fanrules::any_equal(fanrules::every_third_chow_classes(*getmf(), getseat()), 4) ? 1 : 0;
}
