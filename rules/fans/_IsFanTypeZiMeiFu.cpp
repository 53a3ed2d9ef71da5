/*
 * Scores 1 when the twin-chow test passes for some tile of the melds.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeZiMeiFu::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::twin_chows(mf, mah); }) ? 1 : 0;
}
