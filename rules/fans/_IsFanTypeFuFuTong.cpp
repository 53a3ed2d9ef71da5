/*
 * Pays 1 when rank_runs_through accepts the hand; seat and trial are ignored.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeFuFuTong::operator()(short, bool) {
  return fanrules::rank_runs_through(*getmf()) ? 1 : 0;
}
