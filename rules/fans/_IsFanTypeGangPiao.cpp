#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypeGangPiao::operator()(short seat, bool) {
  _IsFanTypeCaiPiao caipiao;
  caipiao.init(getmf());
  const short n = caipiao(seat, true);
  // Each round of joker discards puts eight steps between the kong and now.
  if (n > 0 && !fanrules::drew_after_kong(*getmf(), static_cast<short>(8 * n + 1))) return 0;
  return n;
}
