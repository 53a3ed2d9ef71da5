#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanScansB.h"

short _IsFanTypeDanDiaoJiang::operator()(short, bool) {
  MAHS won;
  getmd()->get_hu_danfang(getseat(), won);
  if (won.size() != 1) return 0;
  const unsigned char wait = won.front();
  return fanrules::count_melds(*getmf(), [wait](const TCOMB& comb) {
           return comb.kind == TCOMB::KIND_PAIR && !comb.valmahs.empty() && comb.valmahs.front() == wait;
         }) > 0
             ? 1
             : 0;
}
