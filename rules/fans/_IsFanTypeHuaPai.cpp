/*
 * Pays one for each flower the table counts for the seat.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeHuaPai::operator()(short, bool) { return getmd()->countflowers(getseat()); }
