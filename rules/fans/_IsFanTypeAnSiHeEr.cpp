/*
 * Pays 1 as soon as one tile of the hand passes pair_with_chows.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSiHeEr::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_hand_tile(mf, getseat(), [&mf](unsigned char mah) { return fanscansc::pair_with_chows(mf, mah); }) ? 1 : 0;
}
