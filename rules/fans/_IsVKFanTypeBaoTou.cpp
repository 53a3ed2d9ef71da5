/*
 * Passes seat and trial to _IsFanTypeBaoTou, bound to the same CMahFan.
 */
#include "rules/VKFanTypes.h"

short _IsVKFanTypeBaoTou::operator()(short seat, bool trial) {
  _IsFanTypeBaoTou baotou;
  baotou.init(getmf());
  return baotou(seat, trial);
}
