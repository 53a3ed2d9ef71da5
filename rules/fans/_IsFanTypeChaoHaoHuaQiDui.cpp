/*
 * Pays 1 for a HAND_2N split with at least two doubled groups.
 */
#include "rules/FanTypes.h"

#include "rules/HandType.h"
#include "rules/fans/FanRules.h"

short _IsFanTypeChaoHaoHuaQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_2N && fanrules::doubled_groups_above(*getmf(), 1) ? 1 : 0;
}
