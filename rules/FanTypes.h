#pragma once
// The generic fan evaluators: one entry per fan id of 1-177 whose class
// exists, in id order. An entry declares the class (MAH_FAN_TYPE_CLASS) and
// gives it a free list in the pool; its test lives in
// rules/fans/<class>.cpp. An id without an entry has no evaluator: the pool
// answers null for it.

#include "rules/_IsFanType.h"

#define MAH_FAN_TYPES(X)               \
  X(1, _IsFanTypeSiFengHui)            \
  X(2, _IsFanTypeDaSanYuan)            \
  X(3, _IsFanTypeLvYiSe)               \
  X(4, _IsFanTypeJiuLianBaoDeng)       \
  X(5, _IsFanTypeSiGang)               \
  X(6, _IsFanTypeLianQiDui)            \
  X(7, _IsFanTypeShiSanYao)            \
  X(8, _IsFanTypeQingYaoJiu)           \
  X(9, _IsFanTypeXiaoSiFengHui)        \
  X(10, _IsFanTypeXiaoSanYuan)         \
  X(11, _IsFanTypeZiYiSe)              \
  X(12, _IsFanTypeSiAnKe)              \
  X(13, _IsFanTypeYiSeShuangLongHui)   \
  X(14, _IsFanTypeQiDui)               \
  X(15, _IsFanTypeBaDuiBan)            \
  X(16, _IsFanTypeBuDa)                \
  X(17, _IsFanTypeBuKao)               \
  X(18, _IsFanTypeZuHeLong)            \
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
  X(63, _IsFanTypeYiSeSiTongShun)      \
  X(64, _IsFanTypeYiSeSiJieGao)        \
  X(65, _IsFanTypeYiSeSiBuGao)         \
  X(66, _IsFanTypeSanGang)             \
  X(67, _IsFanTypeHunYaoJiu)           \
  X(68, _IsFanTypeQiXingBuKao)         \
  X(69, _IsFanTypeQuanShuangKe)        \
  X(71, _IsFanTypeYiSeSanJieGao)       \
  X(72, _IsFanTypeQuanDa)              \
  X(73, _IsFanTypeQuanZhong)           \
  X(74, _IsFanTypeQuanXiao)            \
  X(77, _IsFanTypeYiSeSanBuGao)        \
  X(78, _IsFanTypeQuanDaiWu)           \
  X(79, _IsFanTypeSanTongKe)           \
  X(80, _IsFanTypeSanAnKe)             \
  X(81, _IsFanTypeQuanBuKao)           \
  X(82, _IsFanTypeDaYuWu)              \
  X(83, _IsFanTypeXiaoYuWu)            \
  X(84, _IsFanTypeSanFengKe)           \
  X(85, _IsFanTypeHuaLong)             \
  X(86, _IsFanTypeTuiBuDao)            \
  X(88, _IsFanTypeSanSeSanJieGao)      \
  X(89, _IsFanTypeWuFanHu)             \
  X(90, _IsFanTypeQiangGangHu)         \
  X(91, _IsFanTypeSanSeSanBuGao)       \
  X(92, _IsFanTypeWuMenQi)             \
  X(93, _IsFanTypeQuanQiuRen)          \
  X(94, _IsFanTypeShuangAnGang)        \
  X(95, _IsFanTypeShuangJianKe)        \
  X(96, _IsFanTypeQuanDaiYao)          \
  X(97, _IsFanTypeBuQiuRen)            \
  X(98, _IsFanTypeShuangMingGang)      \
  X(99, _IsFanTypeJianKe)              \
  X(100, _IsFanTypeQuanFengKe)         \
  X(101, _IsFanTypeMenFengKe)          \
  X(102, _IsFanTypeMenQianQing)        \
  X(103, _IsFanTypeSiGuiYi)            \
  X(104, _IsFanTypeShuangTongKe)       \
  X(105, _IsFanTypeShuangAnKe)         \
  X(106, _IsFanTypeAnGang)             \
  X(107, _IsFanTypeDuanYao)            \
  X(112, _IsFanTypeYaoJiuKe)           \
  X(113, _IsFanTypeMingGang)           \
  X(114, _IsFanTypeWuZi)               \
  X(115, _IsFanTypeDanDiaoJiang)       \
  X(116, _IsFanTypeZiMo)               \
  X(117, _IsFanTypePingHu)             \
  X(118, _IsFanTypeXiaoHu)

MAH_FAN_TYPES(MAH_FAN_TYPE_CLASS)
