#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeAnQingSiDui::operator()(short, bool) {
  return fanscansc::any_above(fanscansc::walk_pung_classes(*getmf(), getseat()), 3) ? 1 : 0;
}
