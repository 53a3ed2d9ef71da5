/*
 * Each of the three dragon tiles must occur at least three times among the meld tiles; the first
 * one short gives 0.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeSanDaYuan::operator()(short, bool) {
  const MAHS tiles = fanrules::meld_tiles(*getmf());
  for (const unsigned char dragon : {0x51, 0x52, 0x53}) {
    if (std::count(tiles.begin(), tiles.end(), dragon) < 3) return 0;
  }
  return 1;
}
