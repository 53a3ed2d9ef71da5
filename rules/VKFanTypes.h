#pragma once
// This ruleset's own fan evaluators, ids 1001-1013, built from generic
// ones; listed and declared as in rules/FanTypes.h. Their free lists live
// in the ruleset's pool manager, CMFTRecycMngEx.

#include "rules/FanTypes.h"

#define MAH_VK_FAN_TYPES(X)                   \
  X(1001, _IsVKFanTypeBaoTou)                 \
  X(1002, _IsVKFanTypeCaiPiao)                \
  X(1003, _IsVKFanTypeQingQiDui)              \
  X(1004, _IsVKFanTypeGangShangKaiHuaYiGang)  \
  X(1005, _IsVKFanTypeGangShangKaiHuaErGang)  \
  X(1006, _IsVKFanTypeGangShangKaiHuaSanGang) \
  X(1007, _IsVKFanTypeGangShangKaiHuaSiGang)  \
  X(1008, _IsVKFanTypeHaoHuaQiDui)            \
  X(1009, _IsVKFanTypeChaoHaoHuaQiDui)        \
  X(1010, _IsVKFanTypeChaoChaoHaoHuaQiDui)    \
  X(1011, _IsVKFanTypeHaoHuaQingQiDui)        \
  X(1012, _IsVKFanTypeChaoHaoHuaQingQiDui)    \
  X(1013, _IsVKFanTypeChaoChaoHaoHuaQingQiDui)

MAH_VK_FAN_TYPES(MAH_FAN_TYPE_CLASS)
