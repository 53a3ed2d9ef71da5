#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSanFuWu::operator()(short, bool) {
  return fanscansc::fives_in_chows(*getmf(), getseat(), 2) > 2 ? 1 : 0;
}
