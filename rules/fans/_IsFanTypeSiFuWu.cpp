/*
 * Counts rank 5 tiles of all three suits together over the chows and needs at least four of them.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeSiFuWu::operator()(short, bool) {
  const MAHS tiles = fanrules::chow_tiles(*getmf());
  const auto fives = std::count_if(tiles.begin(), tiles.end(), [](unsigned char mah) {
    return mah == 0x15 || mah == 0x25 || mah == 0x35;
  });
  return fives > 3 ? 1 : 0;
}
