/*
 * Needs exactly four pungs led by tiles that pass isfeng, and no pair led by such a tile.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSiFengHui::operator()(short, bool) {
  CMahRule* mr = getmr();
  const short winds = fanrules::pungs_led_by(*getmf(), [mr](unsigned char mah) { return mr->isfeng(mah); });
  // The empty check guards front(), so a pair without tiles is not counted.
  const short wind_pairs = fanrules::count_melds(*getmf(), [mr](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_PAIR && !comb.valmahs.empty() && mr->isfeng(comb.valmahs.front());
  });
  return winds == 4 && wind_pairs == 0 ? 1 : 0;
}
