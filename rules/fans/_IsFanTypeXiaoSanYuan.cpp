/*
 * Turns the shared pair-and-pung scan from 0x51 into 1 or 0.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeXiaoSanYuan::operator()(short, bool) {
  return fanrules::pairs_and_pungs(*getmf(), 0x51, 3, 1, 2) ? 1 : 0;
}
