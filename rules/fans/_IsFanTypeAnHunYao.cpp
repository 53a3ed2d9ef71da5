/*
 * Puts the HunYao check through concealed_self_drawn, passing seat and trial along.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnHunYao::operator()(short seat, bool trial) {
  return fanrules::concealed_self_drawn<_IsFanTypeHunYao>(*getmf(), seat, trial);
}
