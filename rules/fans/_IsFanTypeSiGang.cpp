/*
 * Adds up the KIND_MKONG, KIND_CKONG and KIND_TKONG melds and gives 1 from a total of four.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"

short _IsFanTypeSiGang::operator()(short, bool) {
  CMahFan& mf = *getmf();
  const int kongs = mf.get_comb_cnt(short{TCOMB::KIND_MKONG}) +
                    mf.get_comb_cnt(short{TCOMB::KIND_CKONG}) +
                    mf.get_comb_cnt(short{TCOMB::KIND_TKONG});
  return kongs > 3 ? 1 : 0;
}
