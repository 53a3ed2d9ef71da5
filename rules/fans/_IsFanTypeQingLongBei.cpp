#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingLongBei::operator()(short seat, bool trial) {
  return fanscansc::all_apply<_IsFanTypeQingYiSe, _IsFanTypeHaoHuaQiDui>(*getmf(), seat, trial) ? 1
                                                                                                : 0;
}
