#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeBuDa::operator()(short, bool) { return getmf()->get_sep_type() == 4 ? 1 : 0; }
