/*
 * Gives 1 when countckong reports at least two for this seat.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeShuangAnGang::operator()(short, bool) { return getmd()->countckong(getseat()) > 1 ? 1 : 0; }
