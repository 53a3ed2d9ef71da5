#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanScansC.h"

short _IsFanTypeFuFuJian::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanscansc::TILE_TEST rank37 = [&mr](unsigned char mah) {
    return mr.issan(mah) || mr.isqi(mah);
  };
  return fanscansc::every_meld_ends(*getmf(), rank37, rank37) ? 1 : 0;
}
