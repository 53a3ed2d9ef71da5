#pragma once
// The generic fan evaluators: one entry per fan id of 1-177 whose class
// exists, in id order. An entry declares the class (MAH_FAN_TYPE_CLASS) and
// gives it a free list in the pool; its test lives in
// rules/fans/<class>.cpp. An id without an entry has no evaluator: the pool
// answers null for it.

#include "rules/_IsFanType.h"

#define MAH_FAN_TYPES(X)                      \
  X(14, _IsFanTypeQiDui)                      \
  X(20, _IsFanTypePingHu2)                    \
  X(34, _IsFanTypeHaoHuaQiDui)                \
  X(35, _IsFanTypeChaoHaoHuaQiDui)            \
  X(36, _IsFanTypeChaoChaoHaoHuaQiDui)        \
  X(39, _IsFanTypeGangShangKaiHua)            \
  X(48, _IsFanTypeLingCaiShen)                \
  X(55, _IsFanTypeErCaiPiao)                  \
  X(56, _IsFanTypeSanCaiPiao)                 \
  X(58, _IsFanTypeCaiPiao)                    \
  X(59, _IsFanTypeBaoTou)                     \
  X(61, _IsFanTypeGangPiao)                   \
  X(62, _IsFanTypePiaoGang)                   \
  X(70, _IsFanTypeYiSeSanTongShun)            \
  X(75, _IsFanTypeQingLong)                   \
  X(76, _IsFanTypeSanSeShuangLongHui)         \
  X(87, _IsFanTypeSanSeSanTongShun)           \
  X(90, _IsFanTypeQiangGangHu)                \
  X(108, _IsFanTypeYiBanGao)                  \
  X(109, _IsFanTypeXiXiangFeng)               \
  X(110, _IsFanTypeLianLiu)                   \
  X(111, _IsFanTypeLaoShaoFu)                 \
  X(121, _IsFanTypeLaoZiGe)                   \
  X(122, _IsFanTypeYingSanKan)                \
  X(124, _IsFanTypeZiMeiFu)                   \
  X(125, _IsFanTypeAnZiMeiFu)                 \
  X(126, _IsFanTypeQingSanFu)                 \
  X(127, _IsFanTypeAnQingSanFu)               \
  X(128, _IsFanTypeQingSiFu)                  \
  X(129, _IsFanTypeAnQingSiFu)                \
  X(130, _IsFanTypeAnSanFuTong)               \
  X(131, _IsFanTypeBanTiaoLong)               \
  X(132, _IsFanTypeAnBanTiaoLong)             \
  X(133, _IsFanTypeYiTiaoLong)                \
  X(134, _IsFanTypeAnYiTiaoLong)              \
  X(135, _IsFanTypeSiHeYi)                    \
  X(136, _IsFanTypeSiHeEr)                    \
  X(137, _IsFanTypeSiHeSi)                    \
  X(138, _IsFanTypeAnSiHeYi)                  \
  X(139, _IsFanTypeAnSiHeEr)                  \
  X(140, _IsFanTypeAnSiHeSi)                  \
  X(141, _IsFanTypeQingSanDui)                \
  X(142, _IsFanTypeAnQingSanDui)              \
  X(143, _IsFanTypeQingSiDui)                 \
  X(144, _IsFanTypeAnQingSiDui)               \
  X(145, _IsFanTypeAnQingSanLianDui)          \
  X(146, _IsFanTypeRuanSiXi)                  \
  X(147, _IsFanTypeAnRuanSiXi)                \
  X(150, _IsFanTypeQingYao)                   \
  X(152, _IsFanTypeHunYao)                    \
  X(154, _IsFanTypeSanDaYuan)                 \
  X(156, _IsFanTypeFengHu)                    \
  X(158, _IsFanTypeSanFuWu)                   \
  X(159, _IsFanTypeAnSanFuWu)                 \
  X(160, _IsFanTypeSiFuWu)                    \
  X(161, _IsFanTypeAnSiFuWu)                  \
  X(162, _IsFanTypeFuFuJian)                  \
  X(164, _IsFanTypeFuFuTong)                  \
  X(166, _IsFanTypeFuFuQuan)                  \
  X(168, _IsFanTypeTianDiPeng)                \
  X(169, _IsFanTypeAnTianDiPeng)              \
  X(170, _IsFanTypeMingHua)                   \
  X(171, _IsFanTypeAnHua)                     \
  X(172, _IsFanTypeAnSanDuiTong)              \
  X(174, _IsFanTypeMingQiDui)                 \
  X(175, _IsFanTypeAnQiDui)                   \
  X(176, _IsFanTypeQiDuiAnJue)                \
  X(177, _IsFanTypeQiDuiAnAnJue)

MAH_FAN_TYPES(MAH_FAN_TYPE_CLASS)
