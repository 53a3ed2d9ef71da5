#include "rules/MahJokerGroups.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <algorithm>

namespace {

const MAHGROUPS kWindTriples = {
    {0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44}, {0x42, 0x43, 0x44}};
const MAHS kDragons = {0x51, 0x52, 0x53};

// The wind triples that hold the joker, with `at` in its place.
MAHGROUPS winds_at(unsigned char joker, unsigned char at) {
  MAHGROUPS groups;
  for (MAHS triple : kWindTriples) {
    const auto place = std::find(triple.begin(), triple.end(), joker);
    if (place == triple.end()) continue;
    *place = at;
    groups.push_back(triple);
  }
  return groups;
}

// The three chows of a number suit through the joker's rank, with `at` in
// its place; worked on the byte, so those running off the suit hold codes
// of no tile.
MAHGROUPS chows_at(unsigned char joker, unsigned char at) {
  const auto t = [](int mah) { return static_cast<unsigned char>(mah); };
  return {{t(joker - 2), t(joker - 1), at}, {t(joker - 1), at, t(joker + 1)},
          {at, t(joker + 1), t(joker + 2)}};
}

// Every tile of the group but `at` lies in the suit.
bool in_suit(CMahRule& mr, const MAHS& group, unsigned char at, unsigned char suit) {
  return std::all_of(group.begin(), group.end(),
                     [&](unsigned char mah) { return mah == at || mr.getsuit(mah) == suit; });
}

MAHS jokers_of(CMahData& md) {
  MAHS jokers;
  md.getjokers(jokers);
  return jokers;
}

}  // namespace

void MahJokerGroups::del_joker_chows(CMahData& md, CMahRule& mr) {
  for (const unsigned char joker : jokers_of(md)) {
    const unsigned char suit = mr.getsuit(joker);
    MAHGROUPS through;
    if (suit >= 1 && suit <= 3) through = chows_at(joker, joker);
    if (suit == 4) through = winds_at(joker, joker);
    if (suit == 5) through = {kDragons};
    for (const MAHS& chow : through) mr.delchow(chow);
  }
}

void MahJokerGroups::del_joker_melds(CMahData& md, CMahRule& mr, std::size_t size,
                                     bool (CMahRule::*del)(const MAHS&)) {
  for (const unsigned char joker : jokers_of(md)) (mr.*del)(MAHS(size, joker));
}

void MahJokerGroups::add_instd_chows(CMahData& md, CMahRule& mr) {
  MAHS instds;
  md.getinstds(instds);
  const MAHS jokers = jokers_of(md);
  for (const unsigned char instd : instds) {
    for (const unsigned char joker : jokers) {
      const unsigned char suit = mr.getsuit(joker);
      if (suit >= 1 && suit <= 3) {
        for (const MAHS& chow : chows_at(joker, instd)) {
          if (in_suit(mr, chow, instd, suit)) mr.addchow(chow);
        }
      }
      if (suit == 4 && md.get_zi_chow()) mr.addchows(winds_at(joker, instd));
    }
  }
}
