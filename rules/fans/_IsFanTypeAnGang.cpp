/*
 * Pays once per concealed kong the table counts for the seat.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeAnGang::operator()(short, bool) { return getmd()->countckong(getseat()); }
