/*
 * Pays 1 when exactly three copies of the sole winning tile lie open, counted over the discards
 * and every seat's melds.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeHuJueZhang::operator()(short, bool) {
  unsigned char w = 0;
  if (!fanrules::sole_winning_tile(*getmf(), w)) return 0;
  const CMahData& md = *getmd();
  // Every copy that lies open at the table.
  MAHS seen;
  md.get_all_playeds(seen);
  for (short seat = 0; seat < md.get_max_player(); ++seat) {
    COMBS melds;
    md.getcombs(seat, melds);
    for (const TCOMB& comb : melds) {
      // Other meld kinds, kongs among them, leave the count as it is.
      if (comb.kind == TCOMB::KIND_CHOW || comb.kind == TCOMB::KIND_PUNG) addmahs(seen, comb.mahs);
    }
  }
  return countmah(seen, w) == 3 ? 1 : 0;
}
