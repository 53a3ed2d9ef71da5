/*
 * Gives 1 for any hand, without reading its state.
 */
#include "rules/FanTypes.h"

short _IsFanTypeWuFanHu::operator()(short, bool) { return 1; }
