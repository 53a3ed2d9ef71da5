/*
 * Passes seat and trial to _IsFanTypeCaiPiao, bound to the same CMahFan.
 */
#include "rules/VKFanTypes.h"

short _IsVKFanTypeCaiPiao::operator()(short seat, bool trial) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  return caipiao(seat, trial);
}
