#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeYingSanKan::operator()(short, bool) {
  return fanscansc::count_pung_or_kong(*getmf()) == 3 ? 1 : 0;
}
