#include "rules/VKFanTypes.h"

#include "rules/fans/FanRules.h"

short _IsVKFanTypeHaoHuaQiDui::operator()(short seat, bool) {
  CMahFan& mf = *getmf();
  return mf.get_sep_type() == 2 && fanrules::held_four_times(mf, seat) >= 1 &&
                 fanrules::has_doubled_group(mf)
             ? 1
             : 0;
}
