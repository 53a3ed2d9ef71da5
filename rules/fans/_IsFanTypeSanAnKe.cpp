/*
 * Gives 1 from three concealed pungs upwards.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanAnKe::operator()(short, bool) { return fanrules::concealed_pungs(*getmf()) > 2 ? 1 : 0; }
