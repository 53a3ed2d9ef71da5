/*
 * Each two concealed pungs give 1, so three still give 1 and four give 2.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

short _IsFanTypeShuangAnKe::operator()(short, bool) {
  return static_cast<short>(fanrules::concealed_pungs(*getmf()) / 2);
}
