#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanScansC.h"

short _IsFanTypeHunYao::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanscansc::TILE_TEST end = [&mr](unsigned char mah) {
    return mr.isyao(mah) || mr.isjiu(mah);
  };
  const fanscansc::TILE_TEST honour = [&mr](unsigned char mah) { return mr.iszi(mah); };
  return fanscansc::every_meld_ends(*getmf(), honour, end) ? 1 : 0;
}
