#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnYingSiXi::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanscansc::run<_IsFanTypeDanDiaoJiang>(mf, seat, trial) <= 0 &&
                 fanscansc::run<_IsFanTypeAnRuanSiXi>(mf, seat, trial) > 0
             ? 1
             : 0;
}
