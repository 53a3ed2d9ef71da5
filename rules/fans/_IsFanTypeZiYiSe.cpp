/*
 * Scores 1 when every tile passes iszi, with joker groups read as honours. The fixed combs are
 * checked first, then the unfixed ones.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/CMahRule.h"

#include <algorithm>

namespace {

constexpr unsigned char kEast = 0x41;

}  // namespace

short _IsFanTypeZiYiSe::operator()(short, bool trial) {
  CMahFan& mf = *getmf();
  CMahRule& mr = *getmr();
  const auto all_zi = [&](const TCOMB& comb) {
    return std::all_of(comb.valmahs.begin(), comb.valmahs.end(),
                       [&](unsigned char mah) { return mr.iszi(mah); });
  };
  if (!std::all_of(mf.getfixes().begin(), mf.getfixes().end(), all_zi)) return 0;
  // The joker groups are rewritten in this local list, so a hand refused halfway leaves the
  // CMahFan as it was.
  COMBS unfixes;
  mf.getunfixes(unfixes);
  for (TCOMB& comb : unfixes) {
    if (comb.kind == TCOMB::KIND_JOKER3 || comb.kind == TCOMB::KIND_JOKER2) {
      // A joker group may stand for any honour: read it as East.
      for (unsigned char& mah : comb.valmahs) {
        if (!mr.iszi(mah)) mah = kEast;
      }
      comb.kind = comb.kind == TCOMB::KIND_JOKER3 ? TCOMB::KIND_SEP_PUNG : TCOMB::KIND_PAIR;
    } else if (!all_zi(comb)) {
      return 0;
    }
  }
  // A trial only asks for the score, so the new reading is not stored.
  if (!trial) mf.setunfixes(unfixes);
  return 1;
}
