#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeQiDui::operator()(short, bool) { return getmf()->get_sep_type() == 2 ? 1 : 0; }
