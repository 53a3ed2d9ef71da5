#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeQiangGangHu::operator()(short, bool) {
  return getmd()->get_hu_type(getseat()) == 3 ? 1 : 0;
}
