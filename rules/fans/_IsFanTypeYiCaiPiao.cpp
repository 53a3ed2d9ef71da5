/*
 * Runs the CaiPiao test as a trial and accepts only a result of exactly 1.
 */
#include "rules/FanTypes.h"

short _IsFanTypeYiCaiPiao::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  return caipiao(seat, true) == 1 ? 1 : 0;
}
