#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingDaDui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  return fanscansc::run<_IsFanTypeQingYiSe>(mf, seat, trial) > 0 &&
                 fanscansc::count_pung_or_kong(mf) > 3
             ? 1
             : 0;
}
