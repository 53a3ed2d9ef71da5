/*
 * Pays 1 when a hand tile has pungs or kongs at one rank in three suits, as 0x15, 0x25, 0x35.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnSanDuiTong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::pungs_or_kongs_at(mf, mah, {0, 0x10, 0x20});
  };
  return fanrules::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
