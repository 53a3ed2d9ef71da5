/*
 * Counts the pung-kind melds that start three pungs or kongs in consecutive ranks. The count is
 * the score: pungs of 2, 3, 4 and 5 give 2.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeYiSeSanJieGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  return fanrules::count_melds(*mf, [mf, mr](const TCOMB& comb) {
    if (!fanrules::is_pung_kind(comb.kind) || comb.valmahs.empty()) return false;
    const unsigned char first = comb.valmahs.front();
    return mr->isxu(first) && fanrules::runs_with(first, {0, 1, 2}, [mf](unsigned char t) {
             return fanrules::has_pung_or_kong(*mf, t);
           });
  });
}
