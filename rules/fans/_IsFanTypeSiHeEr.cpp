#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeSiHeEr::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanscansc::TILE_TEST test = [&mf](unsigned char mah) {
    return fanscansc::pair_with_chows(mf, mah);
  };
  return fanscansc::some_meld_tile(mf, test) ? 1 : 0;
}
