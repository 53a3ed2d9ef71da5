/*
 * Gives 1 to a HAND_3N2 hand whose every meld tile passes isyao or isjiu; one tile outside both
 * classes is enough for 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQingYaoJiu::operator()(short, bool) {
  CMahFan& mf = *getmf();
  if (mf.get_sep_type() != HAND_3N2) return 0;
  CMahRule& mr = *getmr();
  COMBS melds;
  mf.getcombs(melds);
  return fanrules::every_tile(melds,
                              [&](unsigned char mah) { return mr.isyao(mah) || mr.isjiu(mah); })
             ? 1
             : 0;
}
