#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnFuFuJian::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeFuFuJian>(*getmf(), seat, trial);
}
