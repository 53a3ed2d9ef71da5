#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeYiTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::chows_at(mf, mah, {0, 3, 6}); }) ? 1 : 0;
}
