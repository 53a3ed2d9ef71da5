#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingSiDui::operator()(short, bool) {
  return fanscansc::any_above(fanscansc::pung_classes(*getmf()), 3) ? 1 : 0;
}
