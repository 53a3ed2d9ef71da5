#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeBaDuiBan::operator()(short, bool) { return getmf()->get_sep_type() == 3 ? 1 : 0; }
