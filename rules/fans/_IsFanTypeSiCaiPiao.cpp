/*
 * Only an _IsFanTypeCaiPiao value of exactly 4 gives 1.
 */
#include "rules/FanTypes.h"

short _IsFanTypeSiCaiPiao::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  return caipiao(seat, true) == 4 ? 1 : 0;
}
