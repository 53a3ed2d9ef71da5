/*
 * Pays 1 for a win on a draw where each meld is of a listed kind; plain chows and pungs are not.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeBuQiuRen::operator()(short, bool) {
  CMahFan* mf = getmf();
  if (getmd()->getstate(0) != TACTIONDATA::STATE_TOOK) return 0;
  // A hand split into one meld qualifies only if that meld is special; a lone pair fails here
  // though the list below takes it.
  if (mf->countcombs() == 1) return fanrules::melds_of_kinds(*mf, {TCOMB::KIND_SPECIAL}) == 1 ? 1 : 0;
  return fanrules::every_meld(*mf,
                              [](const TCOMB& comb) {
                                return comb.kind == TCOMB::KIND_CKONG || comb.kind == TCOMB::KIND_SEP_CHOW ||
                                       comb.kind == TCOMB::KIND_SEP_PUNG || comb.kind == TCOMB::KIND_PAIR ||
                                       comb.kind == TCOMB::KIND_SPECIAL;
                              })
             ? 1
             : 0;
}
