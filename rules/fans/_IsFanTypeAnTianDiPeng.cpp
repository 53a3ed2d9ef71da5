#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnTianDiPeng::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::end_pungs(mf, mah);
  };
  return fanscansc::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
