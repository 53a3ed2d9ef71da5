/*
 * Gives 1 for separation type HAND_2N without looking at single tiles.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

short _IsFanTypeQiDui::operator()(short, bool) {
  return getmf()->get_sep_type() == HAND_2N ? 1 : 0;
}
