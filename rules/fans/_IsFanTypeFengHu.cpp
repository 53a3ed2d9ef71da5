/*
 * Pays 1 when the melds hold honours alone; one suited tile fails it, and an empty tile list
 * passes.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeFengHu::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const MAHS tiles = fanrules::meld_tiles(*getmf());
  return std::all_of(tiles.begin(), tiles.end(), [&mr](unsigned char mah) { return mr.iszi(mah); })
             ? 1
             : 0;
}
