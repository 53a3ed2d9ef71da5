/*
 * Gives 1 when each of the five tile classes is met by at least one meld tile.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

#include <algorithm>
#include <array>

short _IsFanTypeWuMenQi::operator()(short, bool) {
  // A hand with a single comb gives 0 before its tiles are gathered.
  if (getmf()->countcombs() == 1) return 0;
  CMahRule* mr = getmr();
  typedef bool (CMahRule::*CLASS_TEST)(unsigned char);
  // Member pointers let one loop run all five tests on the same CMahRule; a class without a tile
  // ends it with 0.
  static constexpr std::array<CLASS_TEST, 5> kClasses = {
      &CMahRule::iswan, &CMahRule::istiao, &CMahRule::istong, &CMahRule::isfeng, &CMahRule::isjian};
  const MAHS tiles = fanrules::meld_tiles(*getmf());
  return std::all_of(kClasses.begin(), kClasses.end(),
                     [mr, &tiles](CLASS_TEST test) {
                       return std::any_of(tiles.begin(), tiles.end(),
                                          [mr, test](unsigned char mah) { return (mr->*test)(mah); });
                     })
             ? 1
             : 0;
}
