#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypePingHu2::operator()(short, bool) { return getmf()->get_sep_type() == 1 ? 1 : 0; }
