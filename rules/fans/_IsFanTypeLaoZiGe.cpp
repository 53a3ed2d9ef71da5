/*
 * Pays whatever count_pung_or_kong finds in the hand; seat and trial are ignored.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeLaoZiGe::operator()(short, bool) { return fanrules::count_pung_or_kong(*getmf()); }
