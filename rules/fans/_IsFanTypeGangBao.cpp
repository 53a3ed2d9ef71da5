/*
 * Pays 1 when a draw right after a kong also satisfies BaoTou.
 */
#include "rules/FanTypes.h"

short _IsFanTypeGangBao::operator()(short seat, bool) {
  _IsFanTypeGangShangKaiHua kaihua;
  kaihua.init(getmf());
  _IsFanTypeBaoTou baotou;
  baotou.init(getmf());
  return kaihua(seat, true) > 0 && baotou(seat, true) > 0 ? 1 : 0;
}
