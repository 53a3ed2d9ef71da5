/*
 * Gives 1 when numbers_between accepts the hand for 7 to 9.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanDa::operator()(short, bool) { return fanrules::numbers_between(*getmf(), 7, 9) ? 1 : 0; }
