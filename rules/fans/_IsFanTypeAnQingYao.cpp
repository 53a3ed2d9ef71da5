#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingYao::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeQingYao>(*getmf(), seat, trial);
}
