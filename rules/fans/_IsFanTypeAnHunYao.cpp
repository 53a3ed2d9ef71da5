#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnHunYao::operator()(short seat, bool trial) {
  return fanscansc::concealed_self_drawn<_IsFanTypeHunYao>(*getmf(), seat, trial);
}
