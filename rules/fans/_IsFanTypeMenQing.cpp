/*
 * A single KIND_CHOW, KIND_PUNG or KIND_MKONG meld gives 0; the other kong kinds do not block the
 * fan.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeMenQing::operator()(short, bool) {
  COMBS melds;
  getmf()->getcombs(melds);
  return fanrules::has_kind(melds, {TCOMB::KIND_CHOW, TCOMB::KIND_PUNG, TCOMB::KIND_MKONG}) ? 0 : 1;
}
