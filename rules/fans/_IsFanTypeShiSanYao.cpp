#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeShiSanYao::operator()(short, bool) { return getmf()->get_sep_type() == 8 ? 1 : 0; }
