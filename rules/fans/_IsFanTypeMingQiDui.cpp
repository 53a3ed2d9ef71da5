/*
 * Combines the _IsFanTypeQiDui test with the latest step, which has to be STATE_PLAYED for a 1.
 */
#include "rules/FanTypes.h"

#include "rules/TACTIONDATA.h"
#include "rules/fans/FanScansC.h"

short _IsFanTypeMingQiDui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanscansc::run<_IsFanTypeQiDui>(mf, seat, trial) > 0 &&
                 fanscansc::latest_step(mf) == TACTIONDATA::STATE_PLAYED
             ? 1
             : 0;
}
