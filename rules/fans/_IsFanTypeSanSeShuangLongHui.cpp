#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanScansC.h"

#include <algorithm>
#include <array>

short _IsFanTypeSanSeShuangLongHui::operator()(short seat, bool trial) {
  CMahFan& mf = *getmf();
  CMahRule& mr = *getmr();
  fanscansc::ChowLists lists(mf);
  const auto pair = std::find_if(lists.all.begin(), lists.all.end(), [&mr](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_PAIR && mr.iswu(fanscansc::first_tile(comb));
  });
  if (pair == lists.all.end()) return 0;
  std::array<bool, 3> suits{};
  suits[fanscansc::tile_class(mr, fanscansc::first_tile(*pair))] = true;
  const short pairs = fanscansc::run<_IsFanTypeLaoShaoFu>(mf, seat, trial);
  lists.restore();
  if (pairs != 2) return 0;
  for (const TCOMB& comb : lists.all) {
    const unsigned char mah = fanscansc::first_tile(comb);
    if (mr.isyao(mah)) suits[fanscansc::tile_class(mr, mah)] = true;
  }
  return std::all_of(suits.begin(), suits.end(), [](bool marked) { return marked; }) ? 1 : 0;
}
