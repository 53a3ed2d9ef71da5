#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingSanFu::operator()(short, bool) {
  return fanscansc::any_equal(fanscansc::chow_suits(*getmf()), 3) ? 1 : 0;
}
