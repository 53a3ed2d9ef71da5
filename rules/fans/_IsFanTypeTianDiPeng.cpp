/*
 * Gives 1 when end_pungs accepts at least one meld tile.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeTianDiPeng::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::end_pungs(mf, mah); }) ? 1 : 0;
}
