#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSanDaYuan::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeSanDaYuan>(*getmf(), seat, trial);
}
