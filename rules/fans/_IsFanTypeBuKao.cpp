#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeBuKao::operator()(short, bool) { return getmf()->get_sep_type() == 5 ? 1 : 0; }
