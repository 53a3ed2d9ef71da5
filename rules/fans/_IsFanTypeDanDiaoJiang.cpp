/*
 * Pays 1 when the hand had a single winning tile and that tile makes a pair.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeDanDiaoJiang::operator()(short, bool) {
  unsigned char wait = 0;
  if (!fanrules::sole_winning_tile(*getmf(), wait)) return 0;
  return fanrules::count_melds(*getmf(),
                               [wait](const TCOMB& comb) {
                                 // The comparison uses valmahs, the tiles a meld counts as, so a
                                 // joker standing for the wait matches.
                                 return comb.kind == TCOMB::KIND_PAIR && !comb.valmahs.empty() &&
                                        comb.valmahs.front() == wait;
                               }) > 0
             ? 1
             : 0;
}
