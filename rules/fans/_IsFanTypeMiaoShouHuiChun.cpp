/*
 * Gives 1 when state 0 is STATE_TOOK and the drawn count has reached the wall count.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeMiaoShouHuiChun::operator()(short, bool) {
  const CMahData& md = *getmd();
  return md.getstate(0) == TACTIONDATA::STATE_TOOK && md.get_drawn_cnt() >= md.countwalls() ? 1 : 0;
}
