#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingYiSe::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeQingYiSe>(*getmf(), seat, trial);
}
