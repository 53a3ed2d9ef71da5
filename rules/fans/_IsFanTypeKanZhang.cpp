/*
 * Pays 1 when the sole winning tile is the middle of a chow, as 5 in 4-5-6.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeKanZhang::operator()(short, bool) {
  unsigned char w = 0;
  if (!fanrules::sole_winning_tile(*getmf(), w)) return 0;
  COMBS melds;
  getmf()->getcombs(melds);
  bool middle = false;
  for (const TCOMB& comb : melds) {
    if (comb.kind != TCOMB::KIND_SEP_CHOW || comb.valmahs.empty()) continue;
    // One chow with the tile at either end rules the fan out, even after a middle was found.
    if (comb.valmahs.front() == w || comb.valmahs.back() == w) return 0;
    if (comb.valmahs.size() == 3 && comb.valmahs[1] == w) middle = true;
  }
  return middle ? 1 : 0;
}
