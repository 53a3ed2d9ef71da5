#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeSanFuWu::operator()(short, bool) {
  return fanscansc::contains_each(fanscansc::chow_tiles(*getmf()), {0x15, 0x25, 0x35}) ? 1 : 0;
}
