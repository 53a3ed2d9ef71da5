#pragma once
// The generic fan evaluators: one entry per fan id of 1-177 whose class
// exists, in id order. An entry declares the class (MAH_FAN_TYPE_CLASS) and
// gives it a free list in the pool; its test lives in
// rules/fans/<class>.cpp. An id without an entry has no evaluator: the pool
// answers null for it.

#include "rules/_IsFanType.h"

#define MAH_FAN_TYPES(X)               \
  X(5, _IsFanTypeSiGang)               \
  X(6, _IsFanTypeLianQiDui)            \
  X(7, _IsFanTypeShiSanYao)            \
  X(8, _IsFanTypeQingYaoJiu)           \
  X(11, _IsFanTypeZiYiSe)              \
  X(12, _IsFanTypeSiAnKe)              \
  X(13, _IsFanTypeYiSeShuangLongHui)   \
  X(14, _IsFanTypeQiDui)               \
  X(15, _IsFanTypeBaDuiBan)            \
  X(16, _IsFanTypeBuDa)                \
  X(17, _IsFanTypeBuKao)               \
  X(19, _IsFanTypeCaiShenHui)          \
  X(20, _IsFanTypePingHu2)             \
  X(21, _IsFanTypeSanJinDao)           \
  X(22, _IsFanTypeHuaPai)              \
  X(23, _IsFanTypePengPengHu)          \
  X(24, _IsFanTypeGang)                \
  X(25, _IsFanTypeGangPai)             \
  X(26, _IsFanTypeQueYiMen)            \
  X(27, _IsFanTypeBianZhang)           \
  X(28, _IsFanTypeKanZhang)            \
  X(29, _IsFanTypeMenQing)             \
  X(30, _IsFanTypeMenQing2)            \
  X(31, _IsFanTypeHunYiSe)             \
  X(32, _IsFanTypeQingYiSe)            \
  X(33, _IsFanTypeDaDiaoChe)           \
  X(34, _IsFanTypeHaoHuaQiDui)         \
  X(35, _IsFanTypeChaoHaoHuaQiDui)     \
  X(36, _IsFanTypeChaoChaoHaoHuaQiDui) \
  X(37, _IsFanTypeHuJueZhang)          \
  X(38, _IsFanTypeWuHuaGuo)            \
  X(39, _IsFanTypeGangShangKaiHua)     \
  X(40, _IsFanTypeXiaoGangKai)         \
  X(41, _IsFanTypeTianHu)              \
  X(42, _IsFanTypeDiHu)                \
  X(43, _IsFanTypeDiHu2)               \
  X(44, _IsFanTypeDiHu3)               \
  X(45, _IsFanTypeYingBaDui)           \
  X(46, _IsFanTypeRuanBaDui)           \
  X(47, _IsFanTypeCaiShenGuiWei)       \
  X(48, _IsFanTypeLingCaiShen)         \
  X(49, _IsFanTypeYiCaiShen)           \
  X(50, _IsFanTypeErCaiShen)           \
  X(51, _IsFanTypeSanCaiShen)          \
  X(52, _IsFanTypeMiaoShouHuiChun)     \
  X(53, _IsFanTypeHaiDiLaoYue)         \
  X(54, _IsFanTypeYiCaiPiao)           \
  X(55, _IsFanTypeErCaiPiao)           \
  X(56, _IsFanTypeSanCaiPiao)          \
  X(57, _IsFanTypeSiCaiPiao)           \
  X(58, _IsFanTypeCaiPiao)             \
  X(59, _IsFanTypeBaoTou)              \
  X(60, _IsFanTypeGangBao)             \
  X(61, _IsFanTypeGangPiao)            \
  X(62, _IsFanTypePiaoGang)            \
  X(90, _IsFanTypeQiangGangHu)         \
  X(118, _IsFanTypeXiaoHu)

MAH_FAN_TYPES(MAH_FAN_TYPE_CLASS)
