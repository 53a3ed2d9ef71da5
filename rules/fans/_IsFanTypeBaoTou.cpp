#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeBaoTou::operator()(short, bool) {
  CMahData* md = getmd();
  CMahRule* mr = getmr();
  if (md->getstate(0) != TACTIONDATA::STATE_TOOK) return 0;
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  const unsigned char took = md->get_just_took();
  // The drawn tile on one side of the pair, a joker on the other.
  const auto pairs_took = [&](unsigned char one, unsigned char other) {
    return one == took && mr->isjoker(other, jokers);
  };
  const auto pairs_with_joker = [&](const COMBS& melds) {
    for (const TCOMB& comb : melds) {
      if (comb.kind != TCOMB::KIND_PAIR && comb.kind != TCOMB::KIND_JOKER2) continue;
      if (comb.mahs.size() != 2) continue;
      if (pairs_took(comb.mahs[0], comb.mahs[1]) || pairs_took(comb.mahs[1], comb.mahs[0]))
        return true;
    }
    return false;
  };
  // The engine's melds are the fixed ones and the unfixed ones; read in
  // place, as this runs for several fans of every decomposition.
  return pairs_with_joker(getmf()->getfixes()) || pairs_with_joker(getmf()->getunfixes()) ? 1 : 0;
}
