/*
 * Scores 1 when state 0 of the game data is STATE_TOOK.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeZiMo::operator()(short, bool) {
  return getmd()->getstate(0) == TACTIONDATA::STATE_TOOK ? 1 : 0;
}
