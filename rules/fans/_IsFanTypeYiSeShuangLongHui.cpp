/*
 * Scores 1 when one suit has two chows at 1, a pair at 5 and two chows at 7, which use up all five
 * combs.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/fans/FanClassScans.h"

short _IsFanTypeYiSeShuangLongHui::operator()(short, bool) {
  CMahFan& mf = *getmf();
  if (mf.countcombs() != 5) return 0;
  for (unsigned char suit = 1; suit <= 3; ++suit) {
    if (mf.get_chow_cnt(fanrules::suited_mah(suit, 1)) == 2 &&
        mf.get_dbl_cnt(fanrules::suited_mah(suit, 5)) == 1 &&
        mf.get_chow_cnt(fanrules::suited_mah(suit, 7)) == 2) {
      return 1;
    }
  }
  return 0;
}
