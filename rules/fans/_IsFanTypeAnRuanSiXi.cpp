#include "rules/FanTypes.h"

#include "rules/TACTIONDATA.h"
#include "rules/fans/FanScansC.h"

short _IsFanTypeAnRuanSiXi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::contains_each(fanscansc::winning_hand(mf, getseat()),
                                  {0x41, 0x42, 0x43, 0x44}) &&
                 fanscansc::latest_step(mf) != TACTIONDATA::STATE_PLAYED &&
                 fanscansc::brought_wind(mf)
             ? 1
             : 0;
}
