/*
 * Pays one for each joker the seat has played, provided BaoTou holds.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeCaiPiao::operator()(short seat, bool) {
  _IsFanTypeBaoTou baotou;
  baotou.init(getmf());
  if (baotou(seat, true) <= 0) return 0;
  return getmd()->count_played_jokers(getseat());
}
