/*
 * Scores 1 for every hand, since it tests no condition.
 */
#include "rules/FanTypes.h"

short _IsFanTypeXiaoHu::operator()(short, bool) { return 1; }
