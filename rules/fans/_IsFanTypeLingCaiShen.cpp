/*
 * Gives 1 when the seat's count of standing jokers is zero.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeLingCaiShen::operator()(short, bool) {
  return getmd()->get_stand_jokers_cnt(getseat()) == 0 ? 1 : 0;
}
