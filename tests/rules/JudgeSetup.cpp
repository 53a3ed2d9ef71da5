/*
 * Fills a rule object with tiles and meld groups, then adapts the groups to the jokers in play.
 * Groups are filed from a table data's catalogues, the jokers are worked out from that data's
 * opened places, and the joker step deletes from and adds to what was filed. It must therefore
 * follow initgroups, which clears the maps and would wipe out its changes. The overloads without a
 * table data build a temporary one and pass it on.
 */
#include "tests/rules/JudgeSetup.h"

namespace {

constexpr unsigned char kInstd = 0x53;
const MAHGROUPS kWindTriples = {
    {0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44}, {0x42, 0x43, 0x44}};

// The three chows of a number suit that hold the joker's place, with the
// given tile there; only those whose other tiles are of the joker's suit.
MAHGROUPS chows_at(CMahRule& rule, unsigned char joker, unsigned char at) {
  const unsigned char suit = rule.getsuit(joker);
  // Takes an int so that a neighbour below 1 or above 255 is refused before the narrowing cast
  // could wrap it.
  const auto of_suit = [&](int mah) {
    return mah > 0 && mah < 256 && rule.getsuit(static_cast<unsigned char>(mah)) == suit;
  };
  const auto tile = [](int mah) { return static_cast<unsigned char>(mah); };
  MAHGROUPS groups;
  // The given tile keeps the joker's position, so groups need not be in tile order. If 0x23 to
  // 0x27 share a suit, joker 0x25 with 0x53 gives 0x23 0x24 0x53, then 0x24 0x53 0x26, then 0x53
  // 0x26 0x27.
  if (of_suit(joker - 2) && of_suit(joker - 1)) groups.push_back({tile(joker - 2), tile(joker - 1), at});
  if (of_suit(joker - 1) && of_suit(joker + 1)) groups.push_back({tile(joker - 1), at, tile(joker + 1)});
  if (of_suit(joker + 1) && of_suit(joker + 2)) groups.push_back({at, tile(joker + 1), tile(joker + 2)});
  return groups;
}

// The wind triples that hold the joker, with the given tile in its place.
MAHGROUPS winds_at(unsigned char joker, unsigned char at) {
  MAHGROUPS groups;
  // Each triple is a copy, since the joker's place is overwritten. Joker 0x42 with 0x53 gives 0x41
  // 0x53 0x43, 0x41 0x53 0x44 and 0x53 0x43 0x44; the triple without 0x42 is skipped.
  for (MAHS triple : kWindTriples) {
    for (unsigned char& mah : triple) {
      if (mah != joker) continue;
      mah = at;
      groups.push_back(triple);
      break;
    }
  }
  return groups;
}

void init_joker_chows(CMahRule& rule, unsigned char joker, const JudgeSwitches& switches) {
  // Either switch alone keeps the chows through the joker.
  if (switches.joker_chow || switches.chow_joker) return;
  MAHGROUPS through;
  switch (rule.getsuit(joker)) {
    case 1:
    case 2:
    case 3:
      // Every chow through the joker, also those running off the suit:
      // deleting a chow that was never filed changes nothing.
      through = {{static_cast<unsigned char>(joker - 2), static_cast<unsigned char>(joker - 1), joker},
                 {static_cast<unsigned char>(joker - 1), joker, static_cast<unsigned char>(joker + 1)},
                 {joker, static_cast<unsigned char>(joker + 1), static_cast<unsigned char>(joker + 2)}};
      break;
    // With the joker put back in its own place the triples come out unchanged, which is the form
    // they must have to be deleted.
    case 4: through = winds_at(joker, joker); break;
    case 5: through = {{0x51, 0x52, 0x53}}; break;
    default: break;
  }
  for (const MAHS& chow : through) rule.delchow(chow);
}

}  // namespace

void JudgeSetup::inittiles(CMahRule& rule) {
  for (unsigned char suit = 1; suit <= 5; ++suit) rule.add_by_suit(suit);
}

void JudgeSetup::initgroups(CMahRule& rule, const CMahData& md) {
  MAHGROUPS groups;
  rule.clearchows();
  md.getchows(groups);
  rule.addchows(groups);
  rule.clearpungs();
  md.getpungs(groups);
  rule.addpungs(groups);
  rule.clearmkongs();
  rule.clearckongs();
  rule.cleartkongs();
  md.getkongs(groups);
  rule.addmkongs(groups);
  rule.addckongs(groups);
  rule.addtkongs(groups);
}

void JudgeSetup::initgroups(CMahRule& rule) {
  CMahData md;
  for (unsigned char suit = 1; suit <= 3; ++suit) md.add_chow_by_suit(suit);
  for (unsigned char suit = 1; suit <= 5; ++suit) {
    md.add_pung_by_suit(suit);
    md.add_kong_by_suit(suit);
  }
  initgroups(rule, md);
}

TJOKERDATA JudgeSetup::initjokers(CMahData& md) {
  md.clear_joker_data();
  if (md.get_have_joker()) {
    std::vector<TWALLMAH> opens;
    md.getopens(opens);
    md.addjoker(opens.empty() ? kInstd : opens.front().mah);
  }
  if (md.get_have_instd()) md.addinstd(kInstd);
  TJOKERDATA jokers;
  md.get_joker_data(jokers);
  return jokers;
}

TJOKERDATA JudgeSetup::initjokers(unsigned char opened, const JudgeSwitches& switches) {
  CMahData md;
  md.set_have_joker(switches.have_joker);
  md.set_have_instd(switches.have_instd);
  if (opened != 0) md.addopen({0, opened});
  return initjokers(md);
}

void JudgeSetup::init_joker_groups(CMahRule& rule, const TJOKERDATA& jokers,
                                   const JudgeSwitches& switches) {
  for (const unsigned char joker : jokers.jokers) init_joker_chows(rule, joker, switches);
  for (const unsigned char joker : jokers.jokers) {
    // The parentheses matter: they make three copies of the joker, where braces would make a
    // two-tile group of 3 and the joker.
    if (!switches.joker_pung) rule.delpung(MAHS(3, joker));
  }
  for (const unsigned char joker : jokers.jokers) {
    if (!switches.joker_mkong) rule.delmkong(MAHS(4, joker));
  }
  for (const unsigned char joker : jokers.jokers) {
    if (!switches.joker_ckong) rule.delckong(MAHS(4, joker));
  }
  for (const unsigned char joker : jokers.jokers) {
    if (!switches.joker_tkong) rule.deltkong(MAHS(4, joker));
  }
  // Runs after the deletions and files groups with the instd where the joker stood. With the
  // default switches and joker 0x25, the chow 0x24 0x25 0x26 is deleted above and 0x24 0x53 0x26
  // is filed here. A joker of suit 5 files nothing.
  if (!switches.have_instd) return;
  for (const unsigned char instd : jokers.instds) {
    for (const unsigned char joker : jokers.jokers) {
      const unsigned char suit = rule.getsuit(joker);
      if (suit >= 1 && suit <= 3) rule.addchows(chows_at(rule, joker, instd));
      if (suit == 4 && switches.zi_chow) rule.addchows(winds_at(joker, instd));
    }
  }
}

TJOKERDATA JudgeSetup::init(CMahRule& rule, unsigned char opened, const JudgeSwitches& switches) {
  inittiles(rule);
  initgroups(rule);
  const TJOKERDATA jokers = initjokers(opened, switches);
  init_joker_groups(rule, jokers, switches);
  return jokers;
}
