/*
 * Needs exactly three standing jokers at this seat; four give 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeSanCaiShen::operator()(short, bool) {
  return getmd()->get_stand_jokers_cnt(getseat()) == 3 ? 1 : 0;
}
