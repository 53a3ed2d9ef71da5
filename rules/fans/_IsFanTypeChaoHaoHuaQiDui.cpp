#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypeChaoHaoHuaQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == 2 && fanrules::doubled_groups_above(*getmf(), 1) ? 1 : 0;
}
