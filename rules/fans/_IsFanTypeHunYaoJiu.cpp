/*
 * Pays 1 when a HAND_3N2 hand is built from 1s, 9s and honours alone, with both sorts present.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

#include <algorithm>

short _IsFanTypeHunYaoJiu::operator()(short, bool) {
  if (getmf()->get_sep_type() != HAND_3N2) return 0;
  CMahRule* mr = getmr();
  const MAHS tiles = fanrules::meld_tiles(*getmf());
  const auto terminal = [mr](unsigned char mah) { return mr->isyao(mah) || mr->isjiu(mah); };
  const auto honour = [mr](unsigned char mah) { return mr->iszi(mah); };
  const bool all = std::all_of(tiles.begin(), tiles.end(),
                               [&](unsigned char mah) { return terminal(mah) || honour(mah); });
  // Without this, a hand of nothing but honours, or of nothing but 1s and 9s, would pass as well.
  const bool both = std::any_of(tiles.begin(), tiles.end(), terminal) &&
                    std::any_of(tiles.begin(), tiles.end(), honour);
  return all && both ? 1 : 0;
}
