/*
 * Pays 1 for exactly two flowers; one or three pay nothing.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnHua::operator()(short, bool) {
  return getmd()->countflowers(getseat()) == 2 ? 1 : 0;
}
