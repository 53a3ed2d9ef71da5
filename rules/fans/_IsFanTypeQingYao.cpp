/*
 * Passes one isyao-or-isjiu test for both ends of a meld, and every meld has to satisfy it.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeQingYao::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanrules::TILE_TEST end = [&mr](unsigned char mah) {
    return mr.isyao(mah) || mr.isjiu(mah);
  };
  return fanrules::every_meld_ends(*getmf(), end, end) ? 1 : 0;
}
