/*
 * Pays 1 when the seat holds a joker and no meld uses one as a substitute.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"

#include <algorithm>

short _IsFanTypeCaiShenGuiWei::operator()(short, bool) {
  if (getmd()->get_stand_jokers_cnt(getseat()) == 0) return 0;
  COMBS melds;
  getmf()->getcombs(melds);
  // Every tile counts as itself, the jokers too.
  return std::all_of(melds.begin(), melds.end(),
                     [](const TCOMB& comb) {
                       MAHS kept;
                       // A joker standing for another tile is in mahs but not in valmahs, so kept
                       // comes out shorter than the meld.
                       intermahs(comb.mahs, comb.valmahs, kept);
                       return kept.size() == comb.mahs.size();
                     })
             ? 1
             : 0;
}
