/*
 * Pays 1 when every_meld_ends accepts the hand, with honours as its first test and a 1 or 9 as its
 * second.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeHunYao::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanrules::TILE_TEST end = [&mr](unsigned char mah) {
    return mr.isyao(mah) || mr.isjiu(mah);
  };
  const fanrules::TILE_TEST honour = [&mr](unsigned char mah) { return mr.iszi(mah); };
  return fanrules::every_meld_ends(*getmf(), honour, end) ? 1 : 0;
}
