/*
 * Pays 1 when some hand tile passes the pung test at three consecutive ranks, offsets 0, 1 and 2.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQingSanLianDui::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::pungs_at(mf, mah, {0, 1, 2});
  };
  return fanrules::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
