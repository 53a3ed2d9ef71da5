#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeFuFuTong::operator()(short, bool) {
  return fanscansc::rank_runs_through(*getmf()) ? 1 : 0;
}
