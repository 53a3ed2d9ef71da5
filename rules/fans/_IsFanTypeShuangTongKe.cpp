/*
 * Counts melds whose first tile is a suit tile with a pung or kong that is matched at the same
 * rank in another suit, then halves the count.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeShuangTongKe::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  // The same rank in the other two suits, on the tile byte.
  const auto other_suit_pung = [mf, mr](unsigned char mah) {
    // These offsets hold for the lowest suit, where 0x14 looks at 0x24 and 0x34; the next two
    // lines replace them for the other suits.
    int below = 0x10;
    int above = 0x20;
    if (mr->istiao(mah)) below = -0x10, above = 0x10;
    if (mr->istong(mah)) below = -0x20, above = -0x10;
    return fanrules::has_pung_or_kong(*mf, static_cast<unsigned char>(mah + below)) ||
           fanrules::has_pung_or_kong(*mf, static_cast<unsigned char>(mah + above));
  };
  const short counted = fanrules::count_melds(*mf, [&](const TCOMB& comb) {
    if (comb.valmahs.empty()) return false;
    const unsigned char first = comb.valmahs.front();
    return mr->isxu(first) && fanrules::has_pung_or_kong(*mf, first) && other_suit_pung(first);
  });
  // Both sides of a match are counted, so two matching pungs give 2 / 2 = 1.
  return static_cast<short>(counted / 2);
}
