/*
 * Accepts a hand with exactly four chows, KIND_CHOW and KIND_SEP_CHOW together, provided it has no
 * meld of the barred kinds and no honour pair.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypePingHu::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  // No meld has kind 8 today; it stays barred with the pung kinds.
  if (fanrules::melds_of_kinds(*mf, {TCOMB::KIND_PUNG, TCOMB::KIND_MKONG, TCOMB::KIND_CKONG,
                                     TCOMB::KIND_TKONG, TCOMB::KIND_SEP_PUNG, 8}) > 0) {
    return 0;
  }
  // The empty check comes before front(), which is undefined on an empty list.
  const short honour_pairs = fanrules::count_melds(*mf, [mr](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_PAIR && !comb.valmahs.empty() && mr->iszi(comb.valmahs.front());
  });
  if (honour_pairs > 0) return 0;
  return fanrules::melds_of_kinds(*mf, {TCOMB::KIND_CHOW, TCOMB::KIND_SEP_CHOW}) == 4 ? 1 : 0;
}
