/*
 * Scores 1 when some pung-kind meld tile that passes isxu starts four pungs or kongs in
 * consecutive ranks, such as 3, 4, 5, 6. The answer is yes or no, not a count.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeYiSeSiJieGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  CMahRule* mr = getmr();
  return fanrules::some_meld_tile(
             *mf, [](const TCOMB& comb) { return fanrules::is_pung_kind(comb.kind); },
             [mf, mr](unsigned char mah) {
               return mr->isxu(mah) && fanrules::runs_with(mah, {0, 1, 2, 3}, [mf](unsigned char t) {
                        return fanrules::has_pung_or_kong(*mf, t);
                      });
             })
             ? 1
             : 0;
}
