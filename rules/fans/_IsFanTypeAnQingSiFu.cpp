#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingSiFu::operator()(short, bool) {
  return fanscansc::any_equal(fanscansc::every_third_chow_classes(*getmf(), getseat()), 4) ? 1 : 0;
}
