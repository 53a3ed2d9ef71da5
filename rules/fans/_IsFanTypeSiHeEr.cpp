/*
 * Gives 1 when pair_with_chows accepts at least one tile from the hand's melds.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeSiHeEr::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::pair_with_chows(mf, mah);
  };
  return fanrules::some_meld_tile(mf, test) ? 1 : 0;
}
