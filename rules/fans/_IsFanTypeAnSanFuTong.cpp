/*
 * Pays 1 when a hand tile has chows at one rank in three suits, as 0x12, 0x22, 0x32.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnSanFuTong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::chows_at(mf, mah, {0, 0x10, 0x20});
  };
  return fanrules::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
