#pragma once
// The generic fan evaluators: one entry per fan id of 1-177 whose class
// exists, in id order. An entry declares the class (MAH_FAN_TYPE_CLASS) and
// gives it a free list in the pool; its test lives in
// rules/fans/<class>.cpp. An id without an entry has no evaluator: the pool
// answers null for it.

#include "rules/_IsFanType.h"

#define MAH_FAN_TYPES(X)                      \
  X(5, _IsFanTypeSiGang)                      \
  X(6, _IsFanTypeLianQiDui)                   \
  X(7, _IsFanTypeShiSanYao)                   \
  X(8, _IsFanTypeQingYaoJiu)                  \
  X(11, _IsFanTypeZiYiSe)                     \
  X(12, _IsFanTypeSiAnKe)                     \
  X(13, _IsFanTypeYiSeShuangLongHui)          \
  X(14, _IsFanTypeQiDui)                      \
  X(15, _IsFanTypeBaDuiBan)                   \
  X(16, _IsFanTypeBuDa)                       \
  X(17, _IsFanTypeBuKao)                      \
  X(19, _IsFanTypeCaiShenHui)                 \
  X(20, _IsFanTypePingHu2)                    \
  X(21, _IsFanTypeSanJinDao)                  \
  X(22, _IsFanTypeHuaPai)                     \
  X(23, _IsFanTypePengPengHu)                 \
  X(24, _IsFanTypeGang)                       \
  X(25, _IsFanTypeGangPai)                    \
  X(26, _IsFanTypeQueYiMen)                   \
  X(27, _IsFanTypeBianZhang)                  \
  X(28, _IsFanTypeKanZhang)                   \
  X(29, _IsFanTypeMenQing)                    \
  X(30, _IsFanTypeMenQing2)                   \
  X(31, _IsFanTypeHunYiSe)                    \
  X(32, _IsFanTypeQingYiSe)                   \
  X(33, _IsFanTypeDaDiaoChe)                  \
  X(34, _IsFanTypeHaoHuaQiDui)                \
  X(35, _IsFanTypeChaoHaoHuaQiDui)            \
  X(36, _IsFanTypeChaoChaoHaoHuaQiDui)        \
  X(37, _IsFanTypeHuJueZhang)                 \
  X(38, _IsFanTypeWuHuaGuo)                   \
  X(39, _IsFanTypeGangShangKaiHua)            \
  X(40, _IsFanTypeXiaoGangKai)                \
  X(41, _IsFanTypeTianHu)                     \
  X(42, _IsFanTypeDiHu)                       \
  X(43, _IsFanTypeDiHu2)                      \
  X(44, _IsFanTypeDiHu3)                      \
  X(45, _IsFanTypeYingBaDui)                  \
  X(46, _IsFanTypeRuanBaDui)                  \
  X(47, _IsFanTypeCaiShenGuiWei)              \
  X(48, _IsFanTypeLingCaiShen)                \
  X(49, _IsFanTypeYiCaiShen)                  \
  X(50, _IsFanTypeErCaiShen)                  \
  X(51, _IsFanTypeSanCaiShen)                 \
  X(52, _IsFanTypeMiaoShouHuiChun)            \
  X(53, _IsFanTypeHaiDiLaoYue)                \
  X(54, _IsFanTypeYiCaiPiao)                  \
  X(55, _IsFanTypeErCaiPiao)                  \
  X(56, _IsFanTypeSanCaiPiao)                 \
  X(57, _IsFanTypeSiCaiPiao)                  \
  X(58, _IsFanTypeCaiPiao)                    \
  X(59, _IsFanTypeBaoTou)                     \
  X(60, _IsFanTypeGangBao)                    \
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
  X(118, _IsFanTypeXiaoHu)                    \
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
