/*
 * Passes on the _IsFanTypeCaiPiao value unchanged, but turns it into 0 when drew_after_kong fails.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypePiaoGang::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  const short n = caipiao(seat, true);
  if (n > 0 && !fanrules::drew_after_kong(*getmf(), 1)) return 0;
  return n;
}
