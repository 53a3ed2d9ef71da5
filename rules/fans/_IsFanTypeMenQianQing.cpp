/*
 * Needs both a hand that is_concealed_hand accepts for this seat and STATE_PLAYED as state 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeMenQianQing::operator()(short, bool) {
  return fanrules::is_concealed_hand(*getmf(), getseat()) && getmd()->getstate(0) == TACTIONDATA::STATE_PLAYED
             ? 1
             : 0;
}
