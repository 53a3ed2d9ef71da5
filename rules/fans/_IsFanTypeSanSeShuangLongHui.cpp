/*
 * Needs a pair that passes iswu, an _IsFanTypeLaoShaoFu value of exactly 2, and marks in all three
 * suits from the pair and the isyao-led melds.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

#include <algorithm>
#include <array>

short _IsFanTypeSanSeShuangLongHui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  CMahRule& mr = *getmr();
  fanrules::ChowLists lists(mf);
  const auto pair = std::find_if(lists.all.begin(), lists.all.end(), [&mr](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_PAIR && mr.iswu(fanrules::first_tile(comb));
  });
  if (pair == lists.all.end()) return 0;
  std::array<bool, 3> suits{};
  // The tile class is used as an index, so it must stay within 0 to 2 here.
  suits[fanrules::tile_class(mr, fanrules::first_tile(*pair))] = true;
  const short pairs = fanrules::run<_IsFanTypeLaoShaoFu>(mf, seat, trial);
  // The fan just run may have changed the lists, so they are put back before lists.all is read.
  lists.restore();
  if (pairs != 2) return 0;
  for (const TCOMB& comb : lists.all) {
    const unsigned char mah = fanrules::first_tile(comb);
    if (mr.isyao(mah)) suits[fanrules::tile_class(mr, mah)] = true;
  }
  return std::all_of(suits.begin(), suits.end(), [](bool marked) { return marked; }) ? 1 : 0;
}
