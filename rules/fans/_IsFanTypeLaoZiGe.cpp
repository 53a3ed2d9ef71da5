#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeLaoZiGe::operator()(short, bool) { return fanscansc::count_pung_or_kong(*getmf()); }
