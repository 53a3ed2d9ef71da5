/*
 * Needs _IsFanTypeAnQiDui to apply and the seat to hold the just-played tile at least four times.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQiDuiAnAnJue::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanrules::all_apply<_IsFanTypeAnQiDui>(mf, seat, trial) &&
                 fanrules::held_times(mf, seat, getmd()->get_just_played()) > 3
             ? 1
             : 0;
}
