/*
 * Pays 1 when the latest step is a discard by the banker and count_all_playeds is still 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeDiHu::operator()(short, bool) {
  const CMahData& md = *getmd();
  return md.getstate(0) == TACTIONDATA::STATE_PLAYED && md.get_just_seat() == md.getbanker() &&
                 md.count_all_playeds() == 0
             ? 1
             : 0;
}
