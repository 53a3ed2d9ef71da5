/*
 * Keeps a rule set's tiles in six suit lists and its legal groups in five maps, and answers from
 * them which claims and kongs a hand can make. A group is filed under each distinct tile it holds,
 * so a question about one tile reads one short list. Claims go through tables of what the hand
 * must still supply, made per tile on demand and dropped by rests_changed when groups under that
 * tile change. Filing the same list again undoes the edits recorded since rather than rebuilding.
 * Edits end in changed(), which numbers the state and reads the undo records, so it has to come
 * after them.
 */
#include "rules/CLMR.h"

#include "rules/CMahRule.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

CLMR::CLMR(CMahRule* owner) : mr(owner) {}

CLMR::~CLMR() = default;

// Suits are numbered 1 to 6; any other number gives null, which callers with an unchecked number
// have to test. Code that alters a list through the pointer must call tiles_changed, or getsuit
// goes on answering from its old index.
MAHS* CLMR::suitlist(unsigned char suit) {
  switch (suit) {
    case 1: return &wans;
    case 2: return &tiaos;
    case 3: return &tongs;
    case 4: return &fengs;
    case 5: return &jians;
    case 6: return &huas;
    default: return nullptr;
  }
}

// Answers from an index by tile code that is rebuilt on the first question after the tile lists
// change. A code in no list gives 0, which suitlist turns into null.
unsigned char CLMR::getsuit(unsigned char mah) {
  if (!suit_index_valid) {
    // The first suit whose list holds a code wins: later suits go first.
    suit_index.fill(0);
    for (unsigned char suit = 6; suit >= 1; --suit) {
      for (const unsigned char held : *suitlist(suit)) suit_index[held] = suit;
    }
    suit_index_valid = true;
  }
  return suit_index[mah];
}

bool CLMR::iswan(unsigned char mah) { return is_sub_mah(wans, mah); }
bool CLMR::istiao(unsigned char mah) { return is_sub_mah(tiaos, mah); }
bool CLMR::istong(unsigned char mah) { return is_sub_mah(tongs, mah); }
bool CLMR::isfeng(unsigned char mah) { return is_sub_mah(fengs, mah); }
bool CLMR::isjian(unsigned char mah) { return is_sub_mah(jians, mah); }
bool CLMR::ishua(unsigned char mah) { return is_sub_mah(huas, mah); }

// First means the front of a suit list in the order the tiles were added, not the lowest code.
// Empty lists are passed over because front() needs an element.
bool CLMR::isfirst(unsigned char mah) {
  for (unsigned char suit = 1; suit <= 6; ++suit) {
    const MAHS& list = *suitlist(suit);
    if (!list.empty() && list.front() == mah) return true;
  }
  return false;
}

bool CLMR::islast(unsigned char mah) {
  for (unsigned char suit = 1; suit <= 6; ++suit) {
    const MAHS& list = *suitlist(suit);
    if (!list.empty() && list.back() == mah) return true;
  }
  return false;
}

// 0 stands both for an unknown suit and for an empty list.
unsigned char CLMR::suitfirst(unsigned char suit) {
  const MAHS* const list = suitlist(suit);
  return list && !list->empty() ? list->front() : 0;
}

unsigned char CLMR::suitlast(unsigned char suit) {
  const MAHS* const list = suitlist(suit);
  return list && !list->empty() ? list->back() : 0;
}

int CLMR::get_hua_num() { return static_cast<int>(huas.size()); }

bool CLMR::findwans(const MAHS& mahs, MAHS& out) { return findmahs(mahs, wans, out); }
bool CLMR::findtiaos(const MAHS& mahs, MAHS& out) { return findmahs(mahs, tiaos, out); }
bool CLMR::findtongs(const MAHS& mahs, MAHS& out) { return findmahs(mahs, tongs, out); }
bool CLMR::findfengs(const MAHS& mahs, MAHS& out) { return findmahs(mahs, fengs, out); }
bool CLMR::findjians(const MAHS& mahs, MAHS& out) { return findmahs(mahs, jians, out); }
bool CLMR::findhuas(const MAHS& mahs, MAHS& out) { return findmahs(mahs, huas, out); }

namespace {

// The tiles of the list that belong to each suit list in turn, suit after
// suit, each suit's tiles in list order.
bool find_suits(const MAHS& mahs, std::initializer_list<const MAHS*> suits, MAHS& out) {
  // The answer is false when no tile matched, while join_suits below returns true even for empty
  // lists. out is cleared before mahs is read, so the two must not be the same list.
  out.clear();
  MAHS found;
  for (const MAHS* suit : suits) {
    CMahBaseFunc::findmahs(mahs, *suit, found);
    out.insert(out.end(), found.begin(), found.end());
  }
  return !out.empty();
}

bool join_suits(std::initializer_list<const MAHS*> suits, MAHS& out) {
  out.clear();
  for (const MAHS* suit : suits) out.insert(out.end(), suit->begin(), suit->end());
  return true;
}

}  // namespace

bool CLMR::findxus(const MAHS& mahs, MAHS& out) {
  return find_suits(mahs, {&wans, &tiaos, &tongs}, out);
}

bool CLMR::findzis(const MAHS& mahs, MAHS& out) { return find_suits(mahs, {&fengs, &jians}, out); }

bool CLMR::getwans(MAHS& out) { return join_suits({&wans}, out); }
bool CLMR::gettiaos(MAHS& out) { return join_suits({&tiaos}, out); }
bool CLMR::gettongs(MAHS& out) { return join_suits({&tongs}, out); }
bool CLMR::getfengs(MAHS& out) { return join_suits({&fengs}, out); }
bool CLMR::getjians(MAHS& out) { return join_suits({&jians}, out); }
bool CLMR::gethuas(MAHS& out) { return join_suits({&huas}, out); }
bool CLMR::getxus(MAHS& out) { return join_suits({&wans, &tiaos, &tongs}, out); }
bool CLMR::getzis(MAHS& out) { return join_suits({&fengs, &jians}, out); }

bool CLMR::get_all_mahs(MAHS& out) {
  return join_suits({&wans, &tiaos, &tongs, &fengs, &jians, &huas}, out);
}

// Copies go to the back of the list, so the order of the calls decides what suitfirst and suitlast
// give. A count of 0 adds nothing but still passes for a change.
bool CLMR::add(unsigned char suit, unsigned char mah, int count) {
  MAHS* const list = suitlist(suit);
  if (!list) return false;
  for (int i = 0; i < count; ++i) list->push_back(mah);
  tiles_changed();
  return true;
}

bool CLMR::add_from_to(unsigned char suit, unsigned char first, unsigned char last, int count) {
  if (!suitlist(suit)) return false;
  // The counter is an int because an unsigned char could never get past a last of 0xff.
  for (int mah = first; mah <= last; ++mah) add(suit, static_cast<unsigned char>(mah), count);
  return true;
}

// Suit 1 gets 9 codes four times, 36 tiles, and suit 6 its 8 codes once; all six suits make 3 * 36
// + 16 + 12 + 8 = 144. A second call for the same suit adds the tiles again.
bool CLMR::add_by_suit(unsigned char suit) {
  switch (suit) {
    case 1: return add_from_to(1, 0x11, 0x19, 4);
    case 2: return add_from_to(2, 0x21, 0x29, 4);
    case 3: return add_from_to(3, 0x31, 0x39, 4);
    case 4: return add_from_to(4, 0x41, 0x44, 4);
    case 5: return add_from_to(5, 0x51, 0x53, 4);
    case 6: return add_from_to(6, 0x61, 0x68, 1);
    default: return false;
  }
}

// All or nothing: with fewer than count copies in the list, none is removed. getsuit picks the
// lowest-numbered suit that holds the code, so copies in a higher suit are not reached while the
// lower one has some.
bool CLMR::del(unsigned char mah, int count) {
  MAHS* const list = suitlist(getsuit(mah));
  if (!list || countmah(*list, mah) < count) return false;
  for (int i = 0; i < count; ++i) delmah(*list, mah);
  tiles_changed();
  return true;
}

// Clearing chows or pungs also calls drop_fast, which the three kong clears leave out; refile and
// the one-tile edits draw the same line.
bool CLMR::clearchows() {
  clear_filed(chows);
  drop_fast();
  changed();
  return true;
}

bool CLMR::clearpungs() {
  clear_filed(pungs);
  drop_fast();
  changed();
  return true;
}

bool CLMR::clearmkongs() {
  clear_filed(mkongs);
  changed();
  return true;
}

bool CLMR::clearckongs() {
  clear_filed(ckongs);
  changed();
  return true;
}

bool CLMR::cleartkongs() {
  clear_filed(tkongs);
  changed();
  return true;
}

// tiles_id takes a fresh number on every change, so changed() never matches the new tile lists
// with an earlier state, even when the same tiles come back.
void CLMR::tiles_changed() {
  suit_index_valid = false;
  tiles_id = ++serial;
  changed();
}

// The record is found by the map's address, so a copy of a map has none. The position in maps is
// also the position in filings, and one less than that in the key changed() builds.
CLMR::Filing* CLMR::filing_of(const MAHGROUPMAP& groups) {
  const MAHGROUPMAP* const maps[] = {&chows, &pungs, &mkongs, &ckongs, &tkongs};
  for (std::size_t i = 0; i < filings.size(); ++i) {
    if (maps[i] == &groups) return &filings[i];
  }
  return nullptr;
}

// Numbers the present state: with a fresh number in general, with the earlier one when the
// contents are known to be as they were. If chows filed under id 7 are edited and then refiled
// from the same list, the id is 7 again with no undo left, so the key matches and the old number
// returns.
void CLMR::changed() {
  std::array<std::uint64_t, 6> key{tiles_id};
  bool settled = true;
  for (std::size_t i = 0; i < filings.size(); ++i) {
    // A filing that is not kept or has edits pending no longer matches its id, so such a state
    // gets a fresh number and is not remembered.
    settled = settled && filings[i].kept && filings[i].undo.empty();
    key[i + 1] = filings[i].id;
  }
  if (!settled) {
    changes = ++serial;
    return;
  }
  const auto known = std::find_if(known_states.begin(), known_states.end(),
                                  [&](const KnownState& state) { return state.key == key; });
  if (known != known_states.end()) {
    // The number is read before the rotation, after which known may point at another entry. Moving
    // the hit to the front leaves the entry longest unused at the back, where it is dropped first
    // when the list is full.
    changes = known->changes;
    std::rotate(known_states.begin(), known, known + 1);
    return;
  }
  changes = ++serial;
  if (known_states.size() == kKnownStates) known_states.pop_back();
  known_states.insert(known_states.begin(), {key, changes});
}

// Takes back one recorded edit of one tile's list. This works only from the newest edit to the
// oldest: then an added group is the last of its list and a removed one fits its old place. False
// means the map does not match the record, and refile builds it anew.
bool CLMR::undo_one(MAHGROUPMAP& groups, Filing::Undo& undo) {
  const auto entry = groups.find(undo.mah);
  if (entry == groups.end()) return false;
  rests_changed(groups, undo.mah);
  MAHGROUPS& filed = entry->second;
  if (!undo.added) {
    if (undo.at > filed.size()) return false;
    filed.insert(filed.begin() + undo.at, std::move(undo.group));
    return true;
  }
  if (filed.empty()) return false;
  spare_lists.push_back(std::move(filed.back()));
  filed.pop_back();
  // An entry that the edit created must be empty again by now. It leaves the map and becomes a
  // spare for add_one_group.
  if (undo.made_entry) {
    if (!filed.empty()) return false;
    spare_entries.push_back(groups.extract(entry));
  }
  return true;
}

// Makes the map hold the groups of from. The list is compared with the one last filed, order
// included: when equal, the edits since are undone, and otherwise the map is cleared and filled
// again.
bool CLMR::refile(MAHGROUPMAP& groups, const MAHGROUPS& from) {
  Filing* const filing = filing_of(groups);
  if (filing != nullptr && filing->kept && filing->from == from) {
    // Nothing was edited since the last filing, so even the number in changes stays.
    if (filing->undo.empty()) return true;
    bool undone = true;
    while (undone && !filing->undo.empty()) {
      undone = undo_one(groups, filing->undo.back());
      filing->undo.pop_back();
    }
    // With its undo list empty the filing is settled under its old id, so changed() can find the
    // earlier number again.
    if (undone) {
      if (&groups == &chows || &groups == &pungs) drop_fast();
      changed();
      return true;
    }
  }
  // clear_filed also stops the recording, so the adds below are not noted as edits. kept is set
  // only once the map is complete.
  clear_filed(groups);
  for (const MAHS& group : from) add_group(groups, group);
  if (&groups == &chows || &groups == &pungs) drop_fast();
  if (filing != nullptr) {
    filing->kept = true;
    filing->id = ++serial;
    filing->from = from;
  }
  changed();
  return true;
}

bool CLMR::addchows(const MAHGROUPS& groups) {
  for (const MAHS& group : groups) addchow(group);
  return true;
}
bool CLMR::addpungs(const MAHGROUPS& groups) {
  for (const MAHS& group : groups) addpung(group);
  return true;
}
bool CLMR::addmkongs(const MAHGROUPS& groups) {
  for (const MAHS& group : groups) addmkong(group);
  return true;
}
bool CLMR::addckongs(const MAHGROUPS& groups) {
  for (const MAHS& group : groups) addckong(group);
  return true;
}
bool CLMR::addtkongs(const MAHGROUPS& groups) {
  for (const MAHS& group : groups) addtkong(group);
  return true;
}

bool CLMR::add_group(MAHGROUPMAP& groups, const MAHS& group) {
  if (group.empty()) return false;
  // Each distinct tile once, ascending: a set of codes rather than a
  // sorted copy, as every game files all its groups again.
  std::uint64_t codes[4] = {};
  // The upper two bits of a code choose the word and the lower six the bit: 0x41 is word 1, bit 1,
  // and comes back below as 1 * 64 + 1. Clearing the lowest set bit each turn gives the codes in
  // ascending order.
  for (const unsigned char mah : group) codes[mah >> 6] |= std::uint64_t{1} << (mah & 63);
  for (int word = 0; word < 4; ++word) {
    for (std::uint64_t rest = codes[word]; rest != 0; rest &= rest - 1)
      add_one_group(groups, static_cast<unsigned char>(word * 64 + __builtin_ctzll(rest)), group);
  }
  return true;
}

// Takes the group out from under each of its distinct tiles, the reverse of add_group. The answer
// is true for any group with tiles in it, even when it was not filed.
bool CLMR::del_group(MAHGROUPMAP& groups, const MAHS& group) {
  if (group.empty()) return false;
  MAHS distinct;
  somes_ones(group, distinct);
  for (const unsigned char mah : distinct) del_one_group(groups, mah, group);
  return true;
}

bool CLMR::addchow(const MAHS& group) { return add_group(chows, group); }
bool CLMR::addpung(const MAHS& group) { return add_group(pungs, group); }
bool CLMR::addmkong(const MAHS& group) { return add_group(mkongs, group); }
bool CLMR::addckong(const MAHS& group) { return add_group(ckongs, group); }
bool CLMR::addtkong(const MAHS& group) { return add_group(tkongs, group); }
bool CLMR::delchow(const MAHS& group) { return del_group(chows, group); }
bool CLMR::delpung(const MAHS& group) { return del_group(pungs, group); }
bool CLMR::delmkong(const MAHS& group) { return del_group(mkongs, group); }
bool CLMR::delckong(const MAHS& group) { return del_group(ckongs, group); }
bool CLMR::deltkong(const MAHS& group) { return del_group(tkongs, group); }

// Files the group under one tile, unless mahsequalex finds an equal one there; the answer is true
// either way. Spare entries and lists are used up before new ones are made.
bool CLMR::add_one_group(MAHGROUPMAP& groups, unsigned char mah, const MAHS& group) {
  if (&groups == &chows || &groups == &pungs) drop_fast();
  auto entry = groups.find(mah);
  const bool made_entry = entry == groups.end();
  if (made_entry) {
    if (spare_entries.empty()) {
      entry = groups.try_emplace(mah).first;
    } else {
      // A spare entry's list was emptied before it was set aside, so only the key needs setting.
      MAHGROUPMAP::node_type node = std::move(spare_entries.back());
      spare_entries.pop_back();
      node.key() = mah;
      entry = groups.insert(std::move(node)).position;
    }
  }
  MAHGROUPS& filed = entry->second;
  const bool known = std::any_of(filed.begin(), filed.end(),
                                 [&](const MAHS& other) { return mahsequalex(other, group); });
  if (!known) {
    if (spare_lists.empty()) {
      filed.push_back(group);
    } else {
      filed.push_back(std::move(spare_lists.back()));
      spare_lists.pop_back();
      // A spare list may still hold the tiles of its former group; assign replaces them and can
      // reuse the memory.
      filed.back().assign(group.begin(), group.end());
    }
    // Recorded before the call of changed() below, which would otherwise see no pending edit and
    // give this state the number of the unedited one.
    note(groups, {mah, true, made_entry, 0, {}});
    rests_changed(groups, mah);
  }
  changed();
  return true;
}

// Records an edit while the filing is kept. An edit beyond kMaxUndo ends that: the record is
// thrown away and the next refile builds the map in full.
void CLMR::note(const MAHGROUPMAP& groups, Filing::Undo undo) {
  Filing* const filing = filing_of(groups);
  if (filing == nullptr || !filing->kept) return;
  if (filing->undo.size() == kMaxUndo) {
    filing->kept = false;
    filing->undo.clear();
    return;
  }
  filing->undo.push_back(std::move(undo));
}

// Every game clears its groups and files them again: the entries and their
// lists are kept to be filled again rather than freed and made anew.
void CLMR::clear_filed(MAHGROUPMAP& groups) {
  // -1 stands for all tiles. Marking the filing as not kept matters as much: the map no longer
  // holds what the filing's list says, and refile would otherwise take it for unchanged.
  rests_changed(groups, -1);
  if (Filing* const filing = filing_of(groups)) {
    filing->kept = false;
    filing->undo.clear();
  }
  while (!groups.empty()) {
    MAHGROUPMAP::node_type node = groups.extract(groups.begin());
    for (MAHS& group : node.mapped()) spare_lists.push_back(std::move(group));
    node.mapped().clear();
    spare_entries.push_back(std::move(node));
  }
}

bool CLMR::del_one_group(MAHGROUPMAP& groups, unsigned char mah, const MAHS& group) {
  if (&groups == &chows || &groups == &pungs) drop_fast();
  const auto entry = groups.find(mah);
  if (entry == groups.end()) return false;
  MAHGROUPS& filed = entry->second;
  const auto it = std::find_if(filed.begin(), filed.end(),
                               [&](const MAHS& other) { return mahsequalex(other, group); });
  if (it == filed.end()) return false;
  // The position lets undo_one put the group back where it was. The group itself is moved into the
  // record, so its emptied place must be erased right after. An entry that loses its last group
  // stays in the map with an empty list, where undo_one finds it.
  note(groups, {mah, false, false, static_cast<std::uint32_t>(it - filed.begin()), std::move(*it)});
  filed.erase(it);
  rests_changed(groups, mah);
  changed();
  return true;
}

// Gives a reference into the map, or one shared empty list when the tile has no entry, so callers
// can loop without a test. It must not be held across an edit of the map.
const MAHGROUPS& CLMR::filed_under(const MAHGROUPMAP& groups, unsigned char mah) {
  static const MAHGROUPS none;
  const auto entry = groups.find(mah);
  return entry == groups.end() ? none : entry->second;
}

namespace {

// No tile taken out of a group: rest_held of a concealed kong.
constexpr int kWhole = -1;

// The group less one copy of the tile `taken` (kWhole for none), when
// something is left of it and `wants` answers true for each distinct tile
// left with the copies of it left. Counted in place rather than on a copy
// of the group: this runs for every group of every claim test after every
// action.
template <class Wants>
bool rest_held(const MAHS& group, int taken, Wants wants) {
  // kWhole is -1 and equals no tile code, so nothing is taken out then. For the group 0x11 0x12
  // 0x13 with 0x12 taken, wants is asked about (0x11, 1), (0x12, 0) and (0x13, 1).
  const bool holds = std::find(group.begin(), group.end(), taken) != group.end();
  // Nothing left of the group is no part of the hand.
  if (group.size() == (holds ? 1u : 0u)) return false;
  for (auto it = group.begin(); it != group.end(); ++it) {
    // Later copies of a tile are skipped, as the count from its first copy to the end takes them
    // in.
    if (std::find(group.begin(), it, *it) != it) continue;
    const long wanted = std::count(it, group.end(), *it) - (holds && *it == taken ? 1 : 0);
    if (!wants(*it, wanted)) return false;
  }
  return true;
}

// The hand is counted without the claimed tile, which fills one place itself: a group of three
// 0x21 needs two 0x21 in the hand.
bool rest_in_hand(const MAHS& group, unsigned char mah, const MAHS& hand) {
  return rest_held(group, mah, [&](unsigned char tile, long wanted) {
    return std::count(hand.begin(), hand.end(), tile) >= wanted;
  });
}

// Is the group the meld's tiles and one tile more, in any order?
bool grown_by(const MAHS& group, const MAHS& meld, unsigned char tile) {
  // Comparing the counts of the group's own tiles is enough. The group is just one tile longer, so
  // a meld tile that the group lacks would leave some other count short.
  if (group.size() != meld.size() + 1) return false;
  for (auto it = group.begin(); it != group.end(); ++it) {
    if (std::find(group.begin(), it, *it) != it) continue;
    const long held = std::count(meld.begin(), meld.end(), *it) + (*it == tile ? 1 : 0);
    if (std::count(it, group.end(), *it) != held) return false;
  }
  return true;
}

// outmahs holds what did not come from the hand: the claimed tile, the former meld's tiles for an
// added kong, nothing for a concealed one.
TCOMB meld(const MAHS& group, MAHS outmahs, short seat, unsigned char kind) {
  TCOMB comb;
  comb.mahs = group;
  comb.valmahs = group;
  comb.outmahs = std::move(outmahs);
  comb.seat = seat;
  comb.kind = kind;
  return comb;
}

}  // namespace

// Walks the filed groups themselves; canclaims falls back on it for a tile whose table could not
// be made.
bool CLMR::can_claim(const MAHGROUPMAP& groups, const MAHS& hand, unsigned char mah) const {
  const MAHGROUPS& filed = filed_under(groups, mah);
  return std::any_of(filed.begin(), filed.end(),
                     [&](const MAHS& group) { return rest_in_hand(group, mah, hand); });
}

// Collects every group that fits, not just the first: with 0x11 0x12 0x14 in hand, the tile 0x13
// completes both 0x11 0x12 0x13 and 0x12 0x13 0x14 when both are filed.
bool CLMR::test_claim(const MAHGROUPMAP& groups, const MAHS& hand, unsigned char mah, short seat,
                      unsigned char kind, COMBS& out) const {
  out.clear();
  for (const MAHS& group : filed_under(groups, mah)) {
    if (rest_in_hand(group, mah, hand)) out.push_back(meld(group, {mah}, seat, kind));
  }
  return !out.empty();
}

bool CLMR::canchow(const MAHS& hand, unsigned char mah) { return can_claim(chows, hand, mah); }
bool CLMR::canpung(const MAHS& hand, unsigned char mah) { return can_claim(pungs, hand, mah); }
bool CLMR::canmkong(const MAHS& hand, unsigned char mah) { return can_claim(mkongs, hand, mah); }

// Writes what is left of each group filed under the tile into one flat list: a pair of tile and
// copies for each tile needed, then {0, 0} as end mark. The chow 0x11 0x12 0x13 under 0x12 becomes
// {0x11, 1}, {0x13, 1}, {0, 0}. Concealed kongs are written whole, as no tile is claimed for them.
const CLMR::Rests* CLMR::make_rests(int kind, unsigned char mah) {
  std::unique_ptr<ClaimRests>& made = rests[static_cast<std::size_t>(kind)];
  if (!made) made = std::make_unique<ClaimRests>();
  ClaimRests& table = *made;
  const MAHGROUPMAP& groups = kind == CLAIM_CHOWS    ? chows
                              : kind == CLAIM_PUNGS  ? pungs
                              : kind == CLAIM_MKONGS ? mkongs
                                                     : ckongs;
  Rests& under = table.under[mah];
  under.clear();
  const int taken = kind == CLAIM_CKONGS ? kWhole : mah;
  for (const MAHS& group : filed_under(groups, mah)) {
    bool too_many = false;
    const bool rest = rest_held(group, taken, [&](unsigned char tile, long wanted) {
      // A need of 255 or more is refused, since copies are kept in a byte and the hand's counts
      // stop at 255. A need of 0 is left out because it would read as an end mark.
      too_many = wanted >= UCHAR_MAX;
      if (wanted != 0 && !too_many) under.push_back({tile, static_cast<unsigned char>(wanted)});
      return !too_many;
    });
    // Not made: the tile is walked in the map each time.
    if (too_many) return nullptr;
    // A group with nothing left gets no end mark, or holds_a_rest would take the empty rest for
    // one that is held.
    if (rest) under.push_back({0, 0});
  }
  // Set last, so that a list given up halfway is not marked as made.
  table.made[mah] = true;
  return &under;
}

void CLMR::rests_changed(const MAHGROUPMAP& groups, int mah) {
  // The order has to follow the CLAIM_ numbers, by which make_rests picks its table. Added kongs
  // have no table, so a change to tkongs does nothing here.
  const MAHGROUPMAP* const maps[] = {&chows, &pungs, &mkongs, &ckongs};
  for (std::size_t kind = 0; kind < std::size(maps); ++kind) {
    // Only the marks are cleared; make_rests empties and refills a list when it is next made.
    if (maps[kind] != &groups || !rests[kind]) continue;
    if (mah < 0)
      rests[kind]->made.reset();
    else
      rests[kind]->made.reset(static_cast<std::size_t>(mah));
  }
}

namespace {

// The hand's copies of each tile code, stopping at the byte's top: above
// what any group of a table of rests asks of a tile.
struct ByteCounts {
  std::array<unsigned char, 256> of{};
  explicit ByteCounts(const MAHS& hand) {
    for (const unsigned char tile : hand) add(tile);
  }
  // The comparison adds 1 below 255 and 0 at 255, so a count cannot wrap round to 0.
  void add(unsigned char tile) { of[tile] += of[tile] != UCHAR_MAX; }
};

// Does the hand hold the whole rest of one of the groups filed under the
// tile?
bool holds_a_rest(const std::vector<std::array<unsigned char, 2>>& under, const ByteCounts& counts) {
  // held speaks for the group being read: one shortage spoils that group, and its end mark either
  // answers true or starts the next group afresh. An empty list gives false.
  bool held = true;
  for (const auto& [tile, copies] : under) {
    if (copies == 0) {
      if (held) return true;
      held = true;
    } else if (counts.of[tile] < copies) {
      held = false;
    }
  }
  return false;
}

}  // namespace

// The hand is counted once for up to three questions, and a claim not asked for is answered false
// without a look at its groups.
CLMR::Claims CLMR::canclaims(const MAHS& hand, unsigned char mah, Claims asked) {
  const ByteCounts counts(hand);
  const auto can = [&](int kind, const MAHGROUPMAP& groups) {
    if (const Rests* under = claim_rests(kind, mah)) return holds_a_rest(*under, counts);
    return can_claim(groups, hand, mah);
  };
  return {asked.chow && can(CLAIM_CHOWS, chows), asked.pung && can(CLAIM_PUNGS, pungs),
          asked.mkong && can(CLAIM_MKONGS, mkongs)};
}

// Tells whether the hand with mah added holds a whole group of ckongs. Three 0x21 in hand and a
// fourth added meet the pair {0x21, 4}. Groups are looked up by the hand's own tiles, so a group
// that shares no tile with the hand is not found.
bool CLMR::canckong(const MAHS& hand, unsigned char mah) {
  {
    ByteCounts with(hand);
    with.add(mah);
    std::bitset<256> asked;
    bool tabled = true;
    for (const unsigned char tile : hand) {
      if (asked[tile]) continue;
      asked[tile] = true;
      const Rests* under = claim_rests(CLAIM_CKONGS, tile);
      if (under == nullptr) {
        tabled = false;
        break;
      }
      if (holds_a_rest(*under, with)) return true;
    }
    // With a table for every tile and no match the answer is settled; the walk below serves only
    // when a table could not be made.
    if (tabled) return false;
  }
  MAHS with = hand;
  with.push_back(mah);
  MAHS distinct;
  somes_ones(hand, distinct);
  for (const unsigned char tile : distinct) {
    for (const MAHS& group : filed_under(ckongs, tile)) {
      if (is_sub_mahs(with, group)) return true;
    }
  }
  return false;
}

bool CLMR::cantkong(const COMBS& melds, const MAHS& hand) {
  // Asked after every draw: walked from the few melds rather than from every
  // tile held. A group a meld grows into holds the meld's first tile and the
  // one tile more, so it is filed under both.
  const auto held = [&hand](unsigned char tile) {
    return std::find(hand.begin(), hand.end(), tile) != hand.end();
  };
  for (const TCOMB& comb : melds) {
    // front() needs a tile, so an empty meld cannot take the short way. A group grown from it is a
    // single tile, and each tile of the hand is tried.
    if (comb.mahs.empty()) {
      for (const unsigned char tile : hand) {
        for (const MAHS& group : filed_under(tkongs, tile)) {
          if (grown_by(group, comb.mahs, tile)) return true;
        }
      }
      continue;
    }
    for (const MAHS& group : filed_under(tkongs, comb.mahs.front())) {
      // This size test spares the search through the hand for groups that cannot fit.
      if (group.size() != comb.mahs.size() + 1) continue;
      for (const unsigned char tile : group) {
        if (held(tile) && grown_by(group, comb.mahs, tile)) return true;
      }
    }
  }
  return false;
}

bool CLMR::testchow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return test_claim(chows, hand, mah, seat, TCOMB::KIND_CHOW, out);
}

bool CLMR::testpung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return test_claim(pungs, hand, mah, seat, TCOMB::KIND_PUNG, out);
}

bool CLMR::testmkong(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  return test_claim(mkongs, hand, mah, seat, TCOMB::KIND_MKONG, out);
}

// The hand must already hold the whole group here, whereas canckong adds one tile itself. No tile
// comes from outside, so outmahs is empty.
bool CLMR::testckong(const MAHS& hand, short seat, COMBS& out) {
  MAHS distinct;
  somes_ones(hand, distinct);
  for (const unsigned char tile : distinct) {
    for (const MAHS& group : filed_under(ckongs, tile)) {
      if (is_sub_mahs(hand, group)) out.push_back(meld(group, {}, seat, TCOMB::KIND_CKONG));
    }
  }
  return !out.empty();
}

// Tries every group filed under a held tile against every meld and collects all that fit, where
// cantkong stops at the first.
bool CLMR::testtkong(const COMBS& melds, const MAHS& hand, COMBS& out) {
  out.clear();
  if (melds.empty()) return false;
  MAHS distinct;
  somes_ones(hand, distinct);
  for (const unsigned char tile : distinct) {
    for (const MAHS& group : filed_under(tkongs, tile)) {
      for (const TCOMB& comb : melds) {
        if (grown_by(group, comb.mahs, tile)) {
          // The kong takes its seat from the meld it grows out of, and that meld's tiles become
          // its outmahs.
          out.push_back(meld(group, comb.mahs, comb.seat, TCOMB::KIND_TKONG));
        }
      }
    }
  }
  return !out.empty();
}
