/*
 * Scores 1 when state 0 is a take, state 1 a replacement, and the seat counts at least one flower.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeXiaoGangKai::operator()(short, bool) {
  const CMahData& md = *getmd();
  return md.getstate(0) == TACTIONDATA::STATE_TOOK &&
                 md.getstate(1) == TACTIONDATA::STATE_REPLACED && md.countflowers(getseat()) != 0
             ? 1
             : 0;
}
