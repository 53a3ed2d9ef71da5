/*
 * Gives 1 from three standing jokers upwards, four included.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeSanJinDao::operator()(short, bool) {
  return getmd()->get_stand_jokers_cnt(getseat()) > 2 ? 1 : 0;
}
