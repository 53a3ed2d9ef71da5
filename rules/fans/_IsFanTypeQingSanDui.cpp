#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeQingSanDui::operator()(short, bool) {
  return fanscansc::any_above(fanscansc::pung_classes(*getmf()), 2) ? 1 : 0;
}
