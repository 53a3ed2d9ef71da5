/*
 * Gives 1 to a HAND_2N hand in which seven ranks in a row of one suit each have a double count of
 * exactly 1.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"
#include "rules/fans/FanClassScans.h"

short _IsFanTypeLianQiDui::operator()(short, bool) {
  CMahFan& mf = *getmf();
  if (mf.get_sep_type() != HAND_2N) return 0;
  for (unsigned char suit = 1; suit <= 3; ++suit) {
    // Seven ranks fit within 1 to 9 only from 1, 2 or 3; first 3 tests 3 to 9.
    for (unsigned char first = 1; first <= 3; ++first) {
      bool run = true;
      for (unsigned char rank = first; run && rank < first + 7; ++rank) {
        run = mf.get_dbl_cnt(fanrules::suited_mah(suit, rank)) == 1;
      }
      if (run) return 1;
    }
  }
  return 0;
}
