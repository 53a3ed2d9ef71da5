#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSiHeSi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::four_of_tile(mf, mah); }) ? 1 : 0;
}
