/*
 * Differs from AnBanTiaoLong in scanning the tiles of the melds, not the hand.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeBanTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::some_meld_tile(mf, [&mf](unsigned char mah) { return fanscansc::chows_at(mf, mah, {0, 3}); }) ? 1 : 0;
}
