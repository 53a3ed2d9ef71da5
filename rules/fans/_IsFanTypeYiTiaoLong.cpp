#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeYiTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::chows_at(mf, mah, {0, 3, 6});
  };
  return fanscansc::some_meld_tile(mf, test) ? 1 : 0;
}
