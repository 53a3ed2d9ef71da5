/*
 * Gives 1 when some rank has a pung or kong in all three suits; rank 4 tests 0x14, 0x24 and 0x34.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanTongKe::operator()(short, bool) {
  CMahFan* mf = getmf();
  for (unsigned char rank = 1; rank <= 9; ++rank) {
    if (fanrules::runs_with(0x10 + rank, {0, 0x10, 0x20},
                            [mf](unsigned char t) { return fanrules::has_pung_or_kong(*mf, t); })) {
      return 1;
    }
  }
  return 0;
}
