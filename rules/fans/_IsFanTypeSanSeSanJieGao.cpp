/*
 * Works on pungs by handing in_shifted_pair a callback for pung counts; one accepted tile gives 1.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeSanSeSanJieGao::operator()(short, bool) {
  CMahFan* mf = getmf();
  return fanrules::some_meld_tile(
             *mf,
             [](const TCOMB& comb) {
               // Only these two kinds supply starting tiles, so a kong does not start a match.
               return comb.kind == TCOMB::KIND_PUNG || comb.kind == TCOMB::KIND_SEP_PUNG;
             },
             [mf](unsigned char mah) {
               return fanrules::in_shifted_pair(mah, [mf](unsigned char t) { return mf->get_pung_cnt(t); });
             })
             ? 1
             : 0;
}
