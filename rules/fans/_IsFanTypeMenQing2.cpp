/*
 * Only KIND_CHOW and KIND_PUNG melds block this fan, so a KIND_MKONG still leaves 1.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeMenQing2::operator()(short, bool) {
  COMBS melds;
  getmf()->getcombs(melds);
  return fanrules::has_kind(melds, {TCOMB::KIND_CHOW, TCOMB::KIND_PUNG}) ? 0 : 1;
}
