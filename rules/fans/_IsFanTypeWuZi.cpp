/*
 * Gives 1 when no tile in the hand passes iszi; one such tile gives 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahRule.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeWuZi::operator()(short, bool) {
  CMahRule* mr = getmr();
  return fanrules::every_tile(*getmf(), [mr](unsigned char mah) { return !mr->iszi(mah); }) ? 1 : 0;
}
