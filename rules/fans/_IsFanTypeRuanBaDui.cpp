/*
 * Needs both separation type HAND_2N1 and a pair that has_mixed_pair accepts.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeRuanBaDui::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_2N1 && fanrules::has_mixed_pair(*getmf()) ? 1 : 0;
}
