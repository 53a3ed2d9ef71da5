/*
 * Pays 1 when AnRuanSiXi holds and DanDiaoJiang does not, so a single wait on the pair fails here.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnYingSiXi::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanrules::run<_IsFanTypeDanDiaoJiang>(mf, seat, trial) <= 0 &&
                 fanrules::run<_IsFanTypeAnRuanSiXi>(mf, seat, trial) > 0
             ? 1
             : 0;
}
