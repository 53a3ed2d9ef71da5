/*
 * Pays 1 when a hand tile has chows at offsets 0, 3 and 6, as 0x11, 0x14, 0x17.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnYiTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::chows_at(mf, mah, {0, 3, 6}); }) ? 1 : 0;
}
