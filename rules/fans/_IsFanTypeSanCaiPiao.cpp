/*
 * Only an _IsFanTypeCaiPiao value of exactly 3 gives 1.
 */
#include "rules/FanTypes.h"

short _IsFanTypeSanCaiPiao::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  return caipiao(seat, true) == 3 ? 1 : 0;
}
