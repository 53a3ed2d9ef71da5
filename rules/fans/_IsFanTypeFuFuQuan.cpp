/*
 * Pays 1 when FuFuTong holds and the melds together show all three suits.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeFuFuQuan::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  // The cheaper refusal comes first: a hand that fails FuFuTong returns before its tiles are
  // gathered.
  if (fanrules::run<_IsFanTypeFuFuTong>(mf, seat, trial) <= 0) return 0;
  CMahRule& mr = *getmr();
  const MAHS tiles = fanrules::meld_tiles(mf);
  const auto holds = [&tiles](auto test) { return std::any_of(tiles.begin(), tiles.end(), test); };
  // One tile per suit is enough, and honours do not count against it.
  return holds([&mr](unsigned char mah) { return mr.iswan(mah); }) &&
                 holds([&mr](unsigned char mah) { return mr.istiao(mah); }) &&
                 holds([&mr](unsigned char mah) { return mr.istong(mah); })
             ? 1
             : 0;
}
