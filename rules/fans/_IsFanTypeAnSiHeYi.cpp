#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSiHeYi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::pung_with_chow(mf, mah); }) ? 1 : 0;
}
