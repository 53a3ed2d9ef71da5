/*
 * Gives 1 when at least three melds have a kind that is_kong_kind accepts.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanGang::operator()(short, bool) {
  const short kongs =
      fanrules::count_melds(*getmf(), [](const TCOMB& comb) { return fanrules::is_kong_kind(comb.kind); });
  return kongs > 2 ? 1 : 0;
}
