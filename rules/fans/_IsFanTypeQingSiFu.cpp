#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingSiFu::operator()(short, bool) {
  return fanscansc::any_equal(fanscansc::chow_suits(*getmf()), 4) ? 1 : 0;
}
