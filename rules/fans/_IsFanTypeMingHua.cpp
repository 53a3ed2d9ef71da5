/*
 * Exactly one flower at this seat gives 1; none or several give 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeMingHua::operator()(short, bool) {
  return getmd()->countflowers(getseat()) == 1 ? 1 : 0;
}
