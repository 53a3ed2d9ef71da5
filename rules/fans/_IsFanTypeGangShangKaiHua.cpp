/*
 * Pays 1 for a draw whose step just before was a kong.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypeGangShangKaiHua::operator()(short, bool) {
  return fanrules::drew_after_kong(*getmf(), 1) ? 1 : 0;
}
