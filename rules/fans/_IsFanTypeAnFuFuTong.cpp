#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnFuFuTong::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeFuFuTong>(*getmf(), seat, trial);
}
