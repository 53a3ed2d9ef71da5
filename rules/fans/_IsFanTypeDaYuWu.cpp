#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

// A tile of a rank is never an honour.
short _IsFanTypeDaYuWu::operator()(short, bool) { return fanrules::ranks_between(*getmf(), 6, 9) ? 1 : 0; }
