/*
 * Pays 1 when QiDui holds and the latest step was a draw, so a win on a discard fails.
 */
#include "rules/FanTypes.h"

#include "rules/TACTIONDATA.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnQiDui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanrules::run<_IsFanTypeQiDui>(mf, seat, trial) > 0 &&
                 fanrules::latest_step(mf) == TACTIONDATA::STATE_TOOK
             ? 1
             : 0;
}
