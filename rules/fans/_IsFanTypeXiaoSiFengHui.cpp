/*
 * Turns the shared pair-and-pung scan from 0x41 into 1 or 0.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeXiaoSiFengHui::operator()(short, bool) {
  return fanrules::pairs_and_pungs(*getmf(), 0x41, 4, 1, 3) ? 1 : 0;
}
