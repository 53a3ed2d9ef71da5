/*
 * Needs a positive _IsFanTypeQingYiSe value and at least four pungs or kongs.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingDaDui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanrules::run<_IsFanTypeQingYiSe>(mf, seat, trial) > 0 &&
                 fanrules::count_pung_or_kong(mf) > 3
             ? 1
             : 0;
}
