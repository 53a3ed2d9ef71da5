/*
 * Pays 1 when the engine has split the hand as HAND_CAISHENHUI and the latest step was a draw.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/HandType.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeCaiShenHui::operator()(short, bool) {
  return getmd()->getstate(0) == TACTIONDATA::STATE_TOOK &&
                 getmf()->get_sep_type() == HAND_CAISHENHUI
             ? 1
             : 0;
}
