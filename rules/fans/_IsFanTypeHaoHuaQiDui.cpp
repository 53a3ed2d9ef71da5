#include "rules/FanTypes.h"

#include "rules/fans/FanRules.h"

short _IsFanTypeHaoHuaQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == 2 && fanrules::has_doubled_group(*getmf()) ? 1 : 0;
}
