#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeSiHeYi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::pung_with_chow(mf, mah); }) ? 1 : 0;
}
