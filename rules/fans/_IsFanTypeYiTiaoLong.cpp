/*
 * Scores 1 when some meld tile has chows at offsets 0, 3 and 6, as ranks 1, 4, 7.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeYiTiaoLong::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const fanrules::TILE_TEST test = [&mf](unsigned char mah) {
    return fanrules::chows_at(mf, mah, {0, 3, 6});
  };
  return fanrules::some_meld_tile(mf, test) ? 1 : 0;
}
