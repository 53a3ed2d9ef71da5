/*
 * Answers a variant's questions about tiles, melds and hands by passing them to the one CLMR
 * engine created with the object, which holds the tile set and the meld sets. Worked out here are
 * the rank of a number tile from its code, what a tile counts as under the jokers, the have tests
 * and the order of a hand. Tiles must be added before getsuit and ismah know them, while the rank
 * tests also work on an empty tile set. Joker data is not stored: each call that needs it gets it
 * as an argument.
 */
#include "rules/CMahRule.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// The engine receives a pointer to an object still under construction. While CLMR's own
// constructor runs, grd is not yet set and a virtual call through that pointer reaches CMahRule's
// version, not a subclass's.
CMahRule::CMahRule() : grd(std::make_unique<CLMR>(this)) {}

CMahRule::~CMahRule() = default;

void CMahRule::oncreate() {}

// The virtual destructor makes this delete right for a subclass object too.
void CMahRule::release_mah_rule(CMahRule* mr) { delete mr; }

void CMahRule::set_max_player(short count) {
  if (grd) grd->max_player = count;
}

// Without an engine the answer falls back to 4 players.
short CMahRule::get_max_player() { return grd ? grd->max_player : 4; }

void CMahRule::reset() {
  if (!grd) return;
  // The lists are emptied through the pointers suitlist hands out, not by an engine operation, so
  // the engine is told once afterwards by tiles_changed. Keep that call behind the loop.
  for (unsigned char suit = 1; suit <= 6; ++suit) grd->suitlist(suit)->clear();
  grd->tiles_changed();
  grd->clearchows();
  grd->clearpungs();
  grd->clearmkongs();
  grd->clearckongs();
  grd->cleartkongs();
}

// Unlike reset and the player count, the forwarders from here on use grd without testing it. They
// rely on the constructor having set it and on nothing in this class clearing it.
bool CMahRule::add(unsigned char suit, unsigned char mah, int count) {
  return grd->add(suit, mah, count);
}

bool CMahRule::add_from_to(unsigned char suit, unsigned char first, unsigned char last,
                           int count) {
  return grd->add_from_to(suit, first, last, count);
}

bool CMahRule::add_by_suit(unsigned char suit) { return grd->add_by_suit(suit); }

bool CMahRule::del(unsigned char mah, int count) { return grd->del(mah, count); }

void CMahRule::set_min_csh_cnt(unsigned char count) { grd->min_csh_cnt = count; }

unsigned char CMahRule::get_min_csh_cnt() { return grd->min_csh_cnt; }

bool CMahRule::clearchows() { return grd->clearchows(); }
bool CMahRule::clearpungs() { return grd->clearpungs(); }
bool CMahRule::clearmkongs() { return grd->clearmkongs(); }
bool CMahRule::clearckongs() { return grd->clearckongs(); }
bool CMahRule::cleartkongs() { return grd->cleartkongs(); }
bool CMahRule::addchows(const MAHGROUPS& groups) { return grd->addchows(groups); }
// One engine operation refiles all five kinds, and the list passed in is what picks the kind, so
// each wrapper must hand over the list of its own name.
bool CMahRule::refilechows(const MAHGROUPS& groups) { return grd->refile(grd->chows, groups); }
bool CMahRule::refilepungs(const MAHGROUPS& groups) { return grd->refile(grd->pungs, groups); }
bool CMahRule::refilemkongs(const MAHGROUPS& groups) { return grd->refile(grd->mkongs, groups); }
bool CMahRule::refileckongs(const MAHGROUPS& groups) { return grd->refile(grd->ckongs, groups); }
bool CMahRule::refiletkongs(const MAHGROUPS& groups) { return grd->refile(grd->tkongs, groups); }
bool CMahRule::addpungs(const MAHGROUPS& groups) { return grd->addpungs(groups); }
bool CMahRule::addmkongs(const MAHGROUPS& groups) { return grd->addmkongs(groups); }
bool CMahRule::addckongs(const MAHGROUPS& groups) { return grd->addckongs(groups); }
bool CMahRule::addtkongs(const MAHGROUPS& groups) { return grd->addtkongs(groups); }
bool CMahRule::addchow(const MAHS& group) { return grd->addchow(group); }
bool CMahRule::addpung(const MAHS& group) { return grd->addpung(group); }
bool CMahRule::addmkong(const MAHS& group) { return grd->addmkong(group); }
bool CMahRule::addckong(const MAHS& group) { return grd->addckong(group); }
bool CMahRule::addtkong(const MAHS& group) { return grd->addtkong(group); }
bool CMahRule::delchow(const MAHS& group) { return grd->delchow(group); }
bool CMahRule::delpung(const MAHS& group) { return grd->delpung(group); }
bool CMahRule::delmkong(const MAHS& group) { return grd->delmkong(group); }
bool CMahRule::delckong(const MAHS& group) { return grd->delckong(group); }
bool CMahRule::deltkong(const MAHS& group) { return grd->deltkong(group); }

unsigned char CMahRule::getsuit(unsigned char mah) { return grd->getsuit(mah); }
bool CMahRule::iswan(unsigned char mah) { return grd->iswan(mah); }
bool CMahRule::istiao(unsigned char mah) { return grd->istiao(mah); }
bool CMahRule::istong(unsigned char mah) { return grd->istong(mah); }
bool CMahRule::isfeng(unsigned char mah) { return grd->isfeng(mah); }
bool CMahRule::isjian(unsigned char mah) { return grd->isjian(mah); }
bool CMahRule::ishua(unsigned char mah) { return grd->ishua(mah); }
// Goes through the virtual suit tests, so a ruleset that overrides iswan, istiao or istong changes
// isxu and havexu with it. The same holds for iszi and havezi.
bool CMahRule::isxu(unsigned char mah) { return iswan(mah) || istiao(mah) || istong(mah); }
bool CMahRule::iszi(unsigned char mah) { return isfeng(mah) || isjian(mah); }

namespace {

// The rank of a number-suit tile by its fixed code, 0 for any other code.
int xu_rank(unsigned char mah) {
  // The high four bits are the suit and the low four the rank: 0x25 is suit 2, rank 5. 0x1A has
  // rank 10 and 0x41 has suit 4, so both give 0.
  const int suit = mah >> 4;
  const int rank = mah & 0x0F;
  return suit >= 1 && suit <= 3 && rank >= 1 && rank <= 9 ? rank : 0;
}

}  // namespace

// The rank tests look at the code alone and never at the tile set, so a tile taken out with del
// still has its rank. They compare with 1 to 9, so the 0 of a code without a rank matches none of
// them.
bool CMahRule::isyao(unsigned char mah) { return xu_rank(mah) == 1; }
bool CMahRule::iser(unsigned char mah) { return xu_rank(mah) == 2; }
bool CMahRule::issan(unsigned char mah) { return xu_rank(mah) == 3; }
bool CMahRule::issi(unsigned char mah) { return xu_rank(mah) == 4; }
bool CMahRule::iswu(unsigned char mah) { return xu_rank(mah) == 5; }
bool CMahRule::isliu(unsigned char mah) { return xu_rank(mah) == 6; }
bool CMahRule::isqi(unsigned char mah) { return xu_rank(mah) == 7; }
bool CMahRule::isba(unsigned char mah) { return xu_rank(mah) == 8; }
bool CMahRule::isjiu(unsigned char mah) { return xu_rank(mah) == 9; }
bool CMahRule::isfirst(unsigned char mah) { return grd->isfirst(mah); }
bool CMahRule::islast(unsigned char mah) { return grd->islast(mah); }
// Depends on the tile set as it stands now: before suit 1 is added, 0x11 is no tile here although
// isyao accepts it.
bool CMahRule::ismah(unsigned char mah) { return getsuit(mah) != 0; }

bool CMahRule::isjoker(unsigned char mah, const TJOKERDATA& jokers) {
  return is_sub_mah(jokers.jokers, mah);
}

bool CMahRule::isinstd(unsigned char mah, const TJOKERDATA& jokers) {
  return is_sub_mah(jokers.instds, mah);
}

// With joker 0x35 and instd tile 0x45, 0x35 gives MAH_JOKER_VAL, 0x45 gives 0x35 and 0x11 stays
// 0x11.
unsigned char CMahRule::mahval(unsigned char mah, const TJOKERDATA& jokers) {
  // Must come first, because front() below is undefined on an empty joker list.
  if (jokers.jokers.empty()) return mah;
  // Asked before isinstd, so a tile found in both lists counts as a joker.
  if (isjoker(mah, jokers)) return MAH_JOKER_VAL;
  if (isinstd(mah, jokers)) return jokers.jokers.front();
  return mah;
}

unsigned char CMahRule::suitfirst(unsigned char suit) { return grd->suitfirst(suit); }
unsigned char CMahRule::suitlast(unsigned char suit) { return grd->suitlast(suit); }
int CMahRule::get_hua_num() { return grd->get_hua_num(); }

namespace {

// Stops at the first tile that passes; an empty list gives false.
template <typename Test>
bool any_of_tiles(const MAHS& mahs, Test test) {
  for (const unsigned char mah : mahs) {
    if (test(mah)) return true;
  }
  return false;
}

}  // namespace

bool CMahRule::havewan(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return iswan(m); });
}
bool CMahRule::havetiao(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return istiao(m); });
}
bool CMahRule::havetong(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return istong(m); });
}
bool CMahRule::havefeng(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return isfeng(m); });
}
bool CMahRule::havejian(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return isjian(m); });
}
bool CMahRule::havehua(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return ishua(m); });
}
bool CMahRule::havexu(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return isxu(m); });
}
bool CMahRule::havezi(const MAHS& mahs) {
  return any_of_tiles(mahs, [this](unsigned char m) { return iszi(m); });
}

bool CMahRule::findwans(const MAHS& mahs, MAHS& out) { return grd->findwans(mahs, out); }
bool CMahRule::findtiaos(const MAHS& mahs, MAHS& out) { return grd->findtiaos(mahs, out); }
bool CMahRule::findtongs(const MAHS& mahs, MAHS& out) { return grd->findtongs(mahs, out); }
bool CMahRule::findfengs(const MAHS& mahs, MAHS& out) { return grd->findfengs(mahs, out); }
bool CMahRule::findjians(const MAHS& mahs, MAHS& out) { return grd->findjians(mahs, out); }
bool CMahRule::findhuas(const MAHS& mahs, MAHS& out) { return grd->findhuas(mahs, out); }
bool CMahRule::findxus(const MAHS& mahs, MAHS& out) { return grd->findxus(mahs, out); }
bool CMahRule::findzis(const MAHS& mahs, MAHS& out) { return grd->findzis(mahs, out); }
bool CMahRule::getwans(MAHS& out) { return grd->getwans(out); }
bool CMahRule::gettiaos(MAHS& out) { return grd->gettiaos(out); }
bool CMahRule::gettongs(MAHS& out) { return grd->gettongs(out); }
bool CMahRule::getfengs(MAHS& out) { return grd->getfengs(out); }
bool CMahRule::getjians(MAHS& out) { return grd->getjians(out); }
bool CMahRule::gethuas(MAHS& out) { return grd->gethuas(out); }
bool CMahRule::getxus(MAHS& out) { return grd->getxus(out); }
bool CMahRule::getzis(MAHS& out) { return grd->getzis(out); }

bool CMahRule::getmahs(unsigned char suit, MAHS& out) {
  const MAHS* const list = grd->suitlist(suit);
  // A null list means a suit number outside 1 to 6. A valid suit that has no tiles is not null: it
  // gives true with an empty out.
  if (!list) return get_all_mahs(out);
  out = *list;
  return true;
}

bool CMahRule::get_all_mahs(MAHS& out) { return grd->get_all_mahs(out); }

bool CMahRule::canchow(const MAHS& hand, unsigned char mah) { return grd->canchow(hand, mah); }
bool CMahRule::canpung(const MAHS& hand, unsigned char mah) { return grd->canpung(hand, mah); }
bool CMahRule::canmkong(const MAHS& hand, unsigned char mah) { return grd->canmkong(hand, mah); }
bool CMahRule::canckong(const MAHS& hand, unsigned char mah) { return grd->canckong(hand, mah); }
bool CMahRule::cantkong(const COMBS& melds, const MAHS& hand) { return grd->cantkong(melds, hand); }

// The claimed tile is passed apart from the hand, and seat is the one it comes from. testckong and
// testtkong take no such tile, as they work from what the player already has.
bool CMahRule::testchow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return grd->testchow(hand, mah, seat, out);
}
bool CMahRule::testpung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return grd->testpung(hand, mah, seat, out);
}
bool CMahRule::testmkong(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return grd->testmkong(hand, mah, seat, out);
}
bool CMahRule::testckong(const MAHS& hand, short seat, COMBS& out) {
  return grd->testckong(hand, seat, out);
}
bool CMahRule::testtkong(const COMBS& melds, const MAHS& hand, COMBS& out) {
  return grd->testtkong(melds, hand, out);
}

bool CMahRule::get_ai_auto_play(const MAHS& hand, unsigned char& out) {
  return grd->get_ai_auto_play(hand, out);
}
bool CMahRule::get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return grd->get_ai_auto_chow(hand, mah, seat, out);
}
bool CMahRule::get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return grd->get_ai_auto_pung(hand, mah, seat, out);
}

bool CMahRule::sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers,
                             SEPHANDS& out) {
  return grd->sep_hu_stands(type, mahs, jokers, out);
}
bool CMahRule::sepjokers(const MAHS& mahs, const TJOKERDATA& jokers, MAHS& plain,
                         MAHS& jokertiles) {
  return grd->sepjokers(mahs, jokers, plain, jokertiles);
}
bool CMahRule::sepdbls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out) {
  return grd->sepdbls(mahs, jokers, out);
}
bool CMahRule::sepzhls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out) {
  return grd->sepzhls(mahs, jokers, out);
}

// Sorts in place in two stages: the jokers are gathered at the front, then the tiles behind them
// are ordered, in a way that depends on how many instd values there are.
bool CMahRule::ordermahs(MAHS& mahs, const TJOKERDATA& jokers) {
  const std::size_t n = mahs.size();
  if (n < 2) return true;
  // Everything before p is a joker already in place. The scan for the next joker value starts at
  // p, which keeps the joker list's order and makes a value listed twice harmless.
  std::size_t p = 0;
  for (const unsigned char joker : jokers.jokers) {
    for (std::size_t i = p; i < n; ++i) {
      // The tile swapped out to i was already passed over by this scan, so no joker is missed.
      // With joker 0x35, the hand 0x11 0x35 0x22 0x35 becomes 0x35 0x11 0x22 0x35, then 0x35 0x35
      // 0x22 0x11 with p at 2, and the sort below turns the tail into 0x11 0x22.
      if (mahs[i] == joker) std::swap(mahs[i], mahs[p++]);
    }
  }
  // Without jokers an instd tile has no face to sort as, so plain code order applies. This return
  // also keeps back() below from being called on an empty list.
  if (jokers.instds.empty() || jokers.jokers.empty()) {
    // Equal tiles are equal bytes, so any sort leaves what an exchange sort
    // leaves.
    std::sort(mahs.begin() + static_cast<std::ptrdiff_t>(p), mahs.end());
    return true;
  }
  // Each instd value has its own pass of the exchange sort, in which it
  // sorts as the joker's face.
  const unsigned char face = jokers.jokers.back();
  if (jokers.instds.size() == 1) {
    // Every copy of the face went to the front: a single instd then sorts
    // apart from every tile left, and any sort by that key leaves what the
    // exchange sort leaves.
    const unsigned char instd = jokers.instds.front();
    // Only the comparison sees the face; the tiles keep their own codes. With joker 0x35 and instd
    // 0x45, the tail 0x45 0x41 0x36 0x11 compares as 0x35 0x41 0x36 0x11 and ends as 0x11 0x45
    // 0x36 0x41.
    const auto key = [instd, face](unsigned char mah) { return mah == instd ? face : mah; };
    std::sort(mahs.begin() + static_cast<std::ptrdiff_t>(p), mahs.end(),
              [&](unsigned char a, unsigned char b) { return key(a) < key(b); });
    return true;
  }
  // Starts behind the jokers; when the whole hand is jokers, p equals n and nothing runs.
  for (std::size_t i = p; i + 1 < n; ++i) {
    for (const unsigned char instd : jokers.instds) {
      const auto key = [instd, face](unsigned char mah) { return mah == instd ? face : mah; };
      for (std::size_t j = i + 1; j < n; ++j) {
        if (key(mahs[j]) < key(mahs[i])) std::swap(mahs[i], mahs[j]);
      }
    }
  }
  return true;
}

void CMahRule::gmrlog(const std::string&) {}

// Says only that the engine exists; a rule object with no tiles or melds added passes as well.
bool CMahRule::check() { return grd != nullptr; }

// The engine is lent, not handed over: the pointer is good only as long as this rule object lives,
// and the caller must not delete it.
CLMR* CMahRule::getgrd() { return grd.get(); }

// Not virtual, and it asks the engine directly. A ruleset that overrides sep_hu_stands is not
// heard here, so the two answers are sure to agree only while sep_hu_stands forwards to the
// engine.
bool CMahRule::has_sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers) {
  return grd->has_sep_hu_stands(type, mahs, jokers);
}
