/*
 * Pays the table's countkong figure for the seat, without any weighting.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeGang::operator()(short, bool) { return getmd()->countkong(getseat()); }
