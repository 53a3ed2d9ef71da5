#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

// A tile of a rank is never an honour.
short _IsFanTypeXiaoYuWu::operator()(short, bool) { return fanrules::ranks_between(*getmf(), 1, 4) ? 1 : 0; }
