/*
 * Scores 1 when the RuanSiXi test passes and the DanDiaoJiang test, which runs first, does not.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeYingSiXi::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanscansc::run<_IsFanTypeDanDiaoJiang>(mf, seat, trial) <= 0 &&
                 fanscansc::run<_IsFanTypeRuanSiXi>(mf, seat, trial) > 0
             ? 1
             : 0;
}
