/*
 * Scores 1 for a HAND_2N split with a held_four_times count of at least 3 and doubled_groups_above
 * passing for 2.
 */
#include "rules/VKFanTypes.h"

#include "rules/HandType.h"
#include "rules/fans/FanRules.h"

short _IsVKFanTypeChaoChaoHaoHuaQiDui::operator()(short seat, bool) {
  CMahFan& mf = *getmf();
  return mf.get_sep_type() == HAND_2N && fanrules::held_four_times(mf, seat) >= 3 &&
                 fanrules::doubled_groups_above(mf, 2)
             ? 1
             : 0;
}
