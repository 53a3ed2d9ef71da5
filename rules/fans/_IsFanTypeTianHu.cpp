/*
 * Needs the banker's seat, STATE_TOOK as state 0, and no tile played by anyone so far.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeTianHu::operator()(short, bool) {
  const CMahData& md = *getmd();
  return md.getstate(0) == TACTIONDATA::STATE_TOOK && getseat() == md.getbanker() &&
                 md.count_all_playeds() == 0
             ? 1
             : 0;
}
