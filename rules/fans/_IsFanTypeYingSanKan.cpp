/*
 * Scores 1 for exactly three pungs or kongs; four score 0.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeYingSanKan::operator()(short, bool) {
  return fanrules::count_pung_or_kong(*getmf()) == 3 ? 1 : 0;
}
