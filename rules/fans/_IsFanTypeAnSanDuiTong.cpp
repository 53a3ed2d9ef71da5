#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSanDuiTong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::pungs_or_kongs_at(mf, mah, {0, 0x10, 0x20});
  };
  return fanscansc::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
