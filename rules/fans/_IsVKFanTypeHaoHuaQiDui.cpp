/*
 * Scores 1 for a HAND_2N split with a held_four_times count of at least 1 and some doubled group.
 */
#include "rules/VKFanTypes.h"

#include "rules/HandType.h"
#include "rules/fans/FanRules.h"

short _IsVKFanTypeHaoHuaQiDui::operator()(short seat, bool) {
  CMahFan& mf = *getmf();
  return mf.get_sep_type() == HAND_2N && fanrules::held_four_times(mf, seat) >= 1 &&
                 fanrules::has_doubled_group(mf)
             ? 1
             : 0;
}
