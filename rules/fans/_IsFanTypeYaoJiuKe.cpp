/*
 * Scores one point for each pung of an honour or a terminal, taken from the pungs' first tiles.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

#include <algorithm>

short _IsFanTypeYaoJiuKe::operator()(short, bool) {
  CMahRule* mr = getmr();
  const MAHS firsts = fanrules::pung_firsts(*getmf());
  const auto honours =
      std::count_if(firsts.begin(), firsts.end(), [mr](unsigned char mah) { return mr->iszi(mah); });
  const auto terminals = std::count_if(firsts.begin(), firsts.end(),
                                       [mr](unsigned char mah) { return mr->isyao(mah) || mr->isjiu(mah); });
  // The sum counts a pung once only because no honour passes isyao or isjiu too.
  return static_cast<short>(honours + terminals);
}
