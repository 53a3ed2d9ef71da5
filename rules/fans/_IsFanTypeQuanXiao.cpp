/*
 * Gives 1 when numbers_between accepts the hand for 1 to 3.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanXiao::operator()(short, bool) {
  return fanrules::numbers_between(*getmf(), 1, 3) ? 1 : 0;
}
