/*
 * Gives 1 when four_of_tile accepts at least one meld tile.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeSiHeSi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::four_of_tile(mf, mah); }) ? 1 : 0;
}
