/*
 * Pays 1 when some hand tile passes twin_chows; further twins add nothing.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnZiMeiFu::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::twin_chows(mf, mah); }) ? 1 : 0;
}
