/*
 * Gives 1 when numbers_between accepts the hand for 4 to 6.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanZhong::operator()(short, bool) {
  return fanrules::numbers_between(*getmf(), 4, 6) ? 1 : 0;
}
