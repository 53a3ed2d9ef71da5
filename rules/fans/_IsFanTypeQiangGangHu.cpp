/*
 * Gives 1 when the seat's win type is HU_ROB_KONG.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/HuType.h"

short _IsFanTypeQiangGangHu::operator()(short, bool) {
  return getmd()->get_hu_type(getseat()) == HU_ROB_KONG ? 1 : 0;
}
