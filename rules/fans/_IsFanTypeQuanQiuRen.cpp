/*
 * Gives 1 to a HAND_3N2 hand made only of the five listed meld kinds. A hand with a pair also
 * needs STATE_PLAYED as state 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/HandType.h"
#include "rules/TACTIONDATA.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeQuanQiuRen::operator()(short, bool) {
  CMahFan* mf = getmf();
  if (mf->get_sep_type() != HAND_3N2) return 0;
  // KIND_CKONG, KIND_SEP_PUNG and KIND_SEP_CHOW are not listed, so one such meld gives 0.
  const bool laid_down = fanrules::every_meld(*mf, [](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_CHOW || comb.kind == TCOMB::KIND_PUNG || comb.kind == TCOMB::KIND_MKONG ||
           comb.kind == TCOMB::KIND_TKONG || comb.kind == TCOMB::KIND_PAIR;
  });
  if (!laid_down) return 0;
  const bool pair = fanrules::melds_of_kinds(*mf, {TCOMB::KIND_PAIR}) > 0;
  return !pair || getmd()->getstate(0) == TACTIONDATA::STATE_PLAYED ? 1 : 0;
}
