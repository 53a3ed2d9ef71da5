#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingSanLianDui::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::pungs_at(mf, mah, {0, 1, 2});
  };
  return fanscansc::some_hand_tile(mf, getseat(), test) ? 1 : 0;
}
