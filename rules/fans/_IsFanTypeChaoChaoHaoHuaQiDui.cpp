/*
 * Pays 1 for sep type 2 with at least three doubled groups.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypeChaoChaoHaoHuaQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == 2 && fanrules::doubled_groups_above(*getmf(), 2) ? 1 : 0;
}
