/*
 * Counts pairs of a 1-2-3 and a 7-8-9 chow in one suit, at least one of them unfixed. It pays 0 at
 * once when straight_pair_prefix is true.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeLaoShaoFu::operator()(short seat, bool trial) {
  CMahRule& mr = *getmr();
  fanrules::ChowLists lists(*getmf());
  if (lists.straight_pair_prefix(seat, trial)) return 0;
  short found = 0;
  for (const TCOMB& comb : lists.unfixed) {
    const unsigned char mah = fanrules::first_tile(comb);
    if (!(mr.isyao(mah) || mr.isqi(mah)) || !fanrules::is_free_chow(lists, comb)) continue;
    // Either chow may come up first: 0x11 and 0x17 both give low 0x11 and high 0x17.
    const unsigned char low = mr.isyao(mah) ? mah : static_cast<unsigned char>(mah - 6);
    const unsigned char high = static_cast<unsigned char>(low + 6);
    const short fixed_low = lists.fixed_count(low);
    const short fixed_high = lists.fixed_count(high);
    const short free_low = lists.unfixed_count(low);
    const short free_high = lists.unfixed_count(high);
    if (fixed_low != 0 || fixed_high != 0) {
      if (fixed_high > 0 && free_low > 0) found = static_cast<short>(found + free_low);
      if (fixed_low > 0 && free_high > 0) found = static_cast<short>(found + free_high);
    } else if (free_low > 0 && free_high > 0) {
      if (free_low == 2 && free_high == 2) return 2;
      if ((free_low == 2 && free_high == 1) || (free_low == 1 && free_high == 2)) return 1;
      if (free_low == 1 && free_high == 1) ++found;
    }
  }
  // A free pair is met from both its chows, so found reaches 2 and is halved to 1. A free chow
  // with a fixed partner is met once and stays 1.
  return found % 2 == 1 ? found : static_cast<short>(found / 2);
}
