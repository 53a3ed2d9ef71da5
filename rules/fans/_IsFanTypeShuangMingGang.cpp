/*
 * Gives 1 when countmkong reports at least two for this seat.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeShuangMingGang::operator()(short, bool) { return getmd()->countmkong(getseat()) > 1 ? 1 : 0; }
