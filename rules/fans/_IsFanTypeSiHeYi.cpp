/*
 * Gives 1 when pung_with_chow accepts at least one tile from the hand's melds.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeSiHeYi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::pung_with_chow(mf, mah);
  };
  return fanscansc::some_meld_tile(mf, test) ? 1 : 0;
}
