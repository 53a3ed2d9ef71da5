#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnTianDiPeng::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::end_pungs(mf, mah); }) ? 1 : 0;
}
