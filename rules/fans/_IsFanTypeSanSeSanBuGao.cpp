/*
 * Tries the meld tiles until in_shifted_pair accepts one; the callback gives it the chow count of
 * whichever tile it asks about.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanSeSanBuGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  return fanrules::some_meld_tile(*mf,
                                  [mf](unsigned char mah) {
                                    return fanrules::in_shifted_pair(
                                        mah, [mf](unsigned char t) { return mf->get_chow_cnt(t); });
                                  })
             ? 1
             : 0;
}
