/*
 * Pays 1 when some hand tile passes end_pungs; a second such tile adds nothing to the pay.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnTianDiPeng::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::end_pungs(mf, mah);
  };
  return fanrules::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
