/*
 * Gives 1 to a HAND_3N2 hand built only of pung kinds and pairs, each led by a tile of even rank.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanShuangKe::operator()(short, bool) {
  if (getmf()->get_sep_type() != HAND_3N2) return 0;
  CMahRule* mr = getmr();
  return fanrules::every_meld(*getmf(),
                              [mr](const TCOMB& comb) {
                                if (!fanrules::is_pung_kind(comb.kind) && comb.kind != TCOMB::KIND_PAIR)
                                  return false;
                                // This has to come before front(), which is undefined on an empty
                                // list.
                                if (comb.valmahs.empty()) return false;
                                const int rank = fanrules::xu_rank(*mr, comb.valmahs.front());
                                // Rank 0 would pass the modulo test, so it is ruled out first; 4
                                // passes and 5 fails.
                                return rank != 0 && rank % 2 == 0;
                              })
             ? 1
             : 0;
}
