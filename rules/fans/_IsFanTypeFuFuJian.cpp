/*
 * Pays 1 when every_meld_ends accepts the hand, with rank 3 or 7 as the test for both its
 * arguments.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeFuFuJian::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanrules::TILE_TEST rank37 = [&mr](unsigned char mah) {
    return mr.issan(mah) || mr.isqi(mah);
  };
  return fanrules::every_meld_ends(*getmf(), rank37, rank37) ? 1 : 0;
}
