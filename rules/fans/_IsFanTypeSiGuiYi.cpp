/*
 * Returns how many different tiles occur exactly four times in the melds that are not kongs.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

#include <algorithm>
#include <array>

short _IsFanTypeSiGuiYi::operator()(short, bool) {
  COMBS melds;
  getmf()->getcombs(melds);
  std::array<int, 256> counts{};
  for (const TCOMB& comb : melds) {
    // A kong's own four tiles would otherwise count as a find.
    if (fanrules::is_kong_kind(comb.kind)) continue;
    for (const unsigned char mah : comb.valmahs) ++counts[mah];
  }
  return static_cast<short>(std::count(counts.begin(), counts.end(), 4));
}
