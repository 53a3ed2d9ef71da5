/*
 * Pays 1 when CaiPiao gives exactly 2; 3 pays nothing here.
 */
#include "rules/FanTypes.h"

short _IsFanTypeErCaiPiao::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  return caipiao(seat, true) == 2 ? 1 : 0;
}
