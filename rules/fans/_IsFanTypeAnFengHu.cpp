#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnFengHu::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeFengHu>(*getmf(), seat, trial);
}
