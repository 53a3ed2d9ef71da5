#pragma once
// The generic fan evaluators: one entry per fan id of 1-177 whose class
// exists, in id order. An entry declares the class (MAH_FAN_TYPE_CLASS) and
// gives it a free list in the pool; its test lives in
// rules/fans/<class>.cpp. An id without an entry has no evaluator: the pool
// answers null for it.

#include "rules/_IsFanType.h"

#define MAH_FAN_TYPES(X)               \
  X(14, _IsFanTypeQiDui)               \
  X(20, _IsFanTypePingHu2)             \
  X(34, _IsFanTypeHaoHuaQiDui)         \
  X(35, _IsFanTypeChaoHaoHuaQiDui)     \
  X(36, _IsFanTypeChaoChaoHaoHuaQiDui) \
  X(39, _IsFanTypeGangShangKaiHua)     \
  X(48, _IsFanTypeLingCaiShen)         \
  X(55, _IsFanTypeErCaiPiao)           \
  X(56, _IsFanTypeSanCaiPiao)          \
  X(58, _IsFanTypeCaiPiao)             \
  X(59, _IsFanTypeBaoTou)              \
  X(61, _IsFanTypeGangPiao)            \
  X(62, _IsFanTypePiaoGang)            \
  X(90, _IsFanTypeQiangGangHu)

MAH_FAN_TYPES(MAH_FAN_TYPE_CLASS)
