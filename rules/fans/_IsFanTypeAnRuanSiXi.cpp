/*
 * Pays 1 when the winning hand contains each of 0x41 to 0x44, the latest step was not a discard
 * and brought_wind agrees.
 */
#include "rules/FanTypes.h"

#include "rules/TACTIONDATA.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeAnRuanSiXi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanrules::contains_each(fanrules::winning_hand(mf, getseat()),
                                  {0x41, 0x42, 0x43, 0x44}) &&
                 fanrules::latest_step(mf) != TACTIONDATA::STATE_PLAYED &&
                 fanrules::brought_wind(mf)
             ? 1
             : 0;
}
