#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanScansC.h"

short _IsFanTypeQingYao::operator()(short, bool) {
  CMahRule& mr = *getmr();
  const fanscansc::TILE_TEST end = [&mr](unsigned char mah) {
    return mr.isyao(mah) || mr.isjiu(mah);
  };
  return fanscansc::every_meld_ends(*getmf(), end, end) ? 1 : 0;
}
