#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypePengPengHu::operator()(short, bool) {
  CMahFan& mf = *getmf();
  if (mf.get_sep_type() != HAND_3N2) return 0;
  COMBS melds;
  mf.getcombs(melds);
  if (fanrules::has_kind(melds, {TCOMB::KIND_CHOW, TCOMB::KIND_SEP_CHOW})) return 0;
  if (fanrules::has_kind(melds, {TCOMB::KIND_JOKER3})) {
    // Three jokers count as a pung from here on, for every later fan too.
    COMBS unfixes;
    mf.getunfixes(unfixes);
    for (TCOMB& comb : unfixes) {
      if (comb.kind == TCOMB::KIND_JOKER3) comb.kind = TCOMB::KIND_SEP_PUNG;
    }
    mf.setunfixes(unfixes);
  }
  return 1;
}
