/*
 * Pays 1 for a HAND_2N split with at least one doubled group.
 */
#include "rules/FanTypes.h"

#include "rules/HandType.h"
#include "rules/fans/FanRules.h"

short _IsFanTypeHaoHuaQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_2N && fanrules::has_doubled_group(*getmf()) ? 1 : 0;
}
