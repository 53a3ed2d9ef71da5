/*
 * Gives 1 only when _IsFanTypeQingYiSe and _IsFanTypeHaoHuaQiDui both apply to the same hand.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingLongBei::operator()(short seat, bool trial) {
  return fanrules::all_apply<_IsFanTypeQingYiSe, _IsFanTypeHaoHuaQiDui>(*getmf(), seat, trial) ? 1
                                                                                                : 0;
}
