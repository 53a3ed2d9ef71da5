/*
 * Gives 1 when the seat's flower count is zero.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeWuHuaGuo::operator()(short, bool) {
  return getmd()->countflowers(getseat()) == 0 ? 1 : 0;
}
