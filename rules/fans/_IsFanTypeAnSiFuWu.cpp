#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnSiFuWu::operator()(short, bool) {
  return fanscansc::fives_in_chows(*getmf(), getseat(), 3) > 3 ? 1 : 0;
}
