/*
 * Scores 1 for a HAND_ZUHELONG split, or for a HAND_BUKAO split whose first meld holds exactly
 * five honours.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"

#include <algorithm>

short _IsFanTypeZuHeLong::operator()(short, bool) {
  CMahFan* mf = getmf();
  if (mf->get_sep_type() == HAND_ZUHELONG) return 1;
  if (mf->get_sep_type() != HAND_BUKAO) return 0;
  COMBS melds;
  mf->getcombs(melds);
  // front() below needs a meld, so an empty list scores 0.
  if (melds.empty()) return 0;
  CMahRule* mr = getmr();
  const MAHS& first = melds.front().valmahs;
  return std::count_if(first.begin(), first.end(), [mr](unsigned char mah) { return mr->iszi(mah); }) == 5
             ? 1
             : 0;
}
