/*
 * Scores 1 when the seat's standing joker count is exactly one.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeYiCaiShen::operator()(short, bool) {
  return getmd()->get_stand_jokers_cnt(getseat()) == 1 ? 1 : 0;
}
