/*
 * Pays 1 when some hand tile passes the chow test at offsets 0 and 3, say 0x11 with 0x14.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnBanTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::chows_at(mf, mah, {0, 3});
  };
  return fanscansc::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
