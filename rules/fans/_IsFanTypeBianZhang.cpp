/*
 * Pays 1 when the first winning tile closes a chow at its edge: a 3 finishing 1-2-3 or a 7
 * starting 7-8-9.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

#include <algorithm>

short _IsFanTypeBianZhang::operator()(short, bool) {
  const unsigned char w = fanrules::first_winning_tile(*getmf());
  if (w == 0) return 0;
  CMahRule& mr = *getmr();
  const bool three = mr.issan(w);
  if (!three && !mr.isqi(w)) return 0;
  COMBS melds;
  getmf()->getcombs(melds);
  const auto chow = [&](const TCOMB& comb) {
    return comb.kind == TCOMB::KIND_SEP_CHOW && !comb.valmahs.empty();
  };
  // The edge of a 1-2-3 or a 7-8-9, and no chow that would take w as an
  // open end instead.
  const MAHS edge =
      three ? MAHS{static_cast<unsigned char>(w - 2), static_cast<unsigned char>(w - 1), w}
            : MAHS{w, static_cast<unsigned char>(w + 1), static_cast<unsigned char>(w + 2)};
  // With w 0x13 the edge is 0x11, 0x12, 0x13, and valmahs must match it in that order.
  const bool closes = std::any_of(melds.begin(), melds.end(), [&](const TCOMB& comb) {
    return chow(comb) && comb.valmahs == edge;
  });
  // A 3 that starts 3-4-5, or a 7 that ends 5-6-7, could have come from a two-sided wait, so it
  // cancels the fan.
  const bool open = std::any_of(melds.begin(), melds.end(), [&](const TCOMB& comb) {
    return chow(comb) && (three ? comb.valmahs.front() : comb.valmahs.back()) == w;
  });
  return closes && !open ? 1 : 0;
}
