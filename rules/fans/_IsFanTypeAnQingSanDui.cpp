#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingSanDui::operator()(short, bool) {
  return fanscansc::any_above(fanscansc::walk_pung_classes(*getmf(), getseat()), 2) ? 1 : 0;
}
