/*
 * Turns any non-zero _IsFanTypeBuKao value into 1, running it with trial on.
 */
#include "rules/FanTypes.h"

short _IsFanTypeQuanBuKao::operator()(short seat, bool) {
  _IsFanTypeBuKao bukao;
  bukao.init(getmf());
  return bukao(seat, true) != 0 ? 1 : 0;
}
