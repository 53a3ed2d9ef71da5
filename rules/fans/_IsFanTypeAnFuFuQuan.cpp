#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnFuFuQuan::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeFuFuQuan>(*getmf(), seat, trial);
}
