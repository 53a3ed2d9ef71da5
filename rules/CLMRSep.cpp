// Hand decomposition: every reading of a hand as one of the eight hand
// types, built as a forest of group trees and flattened depth first. No
// reading is dropped, repeated ones included: the fan engine's choice among
// equal scores depends on the whole ordered list.
#include "rules/CLMR.h"

#include "rules/CMahRule.h"
#include "rules/HandType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool size_fits(short type, std::size_t size) {
  switch (type) {
    case HAND_3N2:
    case HAND_ZUHELONG:
    case HAND_CAISHENHUI: return true;
    case HAND_2N:
    case HAND_13YAO: return size == 14;
    case HAND_2N1: return size == 17;
    case HAND_BUDA:
    case HAND_BUKAO: return size == 14 || size == 17;
    default: return false;
  }
}

TCOMB group_comb(MAHS mahs, MAHS valmahs, unsigned char kind) {
  TCOMB comb;
  comb.mahs = std::move(mahs);
  comb.valmahs = std::move(valmahs);
  comb.kind = kind;
  return comb;
}

// The group's tiles in order, each taken from the plain tiles while they
// last, each missing one replaced by the next joker tile.
MAHS fill_with_jokers(const MAHS& group, const MAHS& plain, const MAHS& jokertiles) {
  MAHS rest = plain;
  MAHS mahs;
  std::size_t next_joker = 0;
  for (const unsigned char mah : group) {
    mahs.push_back(CMahBaseFunc::delmah(rest, mah) ? mah : jokertiles[next_joker++]);
  }
  return mahs;
}

// The group as a candidate of the given kind: whole from the plain tiles,
// or completed by jokers; false when even the jokers cannot fill it.
bool candidate(const MAHS& group, const MAHS& plain, const MAHS& jokertiles, unsigned char kind,
               COMBS& out) {
  MAHS present;
  CMahBaseFunc::intermahs(group, plain, present);
  if (present.size() == group.size()) {
    out.push_back(group_comb(group, group, kind));
  } else if (present.size() + jokertiles.size() >= group.size()) {
    out.push_back(group_comb(fill_with_jokers(group, plain, jokertiles), group, kind));
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool CLMR::sepjokers(const MAHS& mahs, const TJOKERDATA& jokers, MAHS& plain, MAHS& jokertiles) {
  plain.clear();
  jokertiles.clear();
  // Room for every tile at once rather than growing tile by tile.
  plain.reserve(mahs.size());
  if (!jokers.jokers.empty()) jokertiles.reserve(mahs.size());
  for (const unsigned char mah : mahs) (mr->isjoker(mah, jokers) ? jokertiles : plain).push_back(mah);
  return true;
}

bool CLMR::sepdbls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out) {
  out.clear();
  MAHS plain;
  MAHS jokertiles;
  sepjokers(mahs, jokers, plain, jokertiles);
  MAHS distinct;
  somes_ones(plain, distinct);
  for (const unsigned char mah : distinct) {
    if (countmah(plain, mah) >= 2) out.push_back(group_comb({mah, mah}, {mah, mah}, TCOMB::KIND_PAIR));
  }
  if (!jokertiles.empty()) {
    for (const unsigned char mah : distinct) {
      out.push_back(group_comb({mah, jokertiles[0]}, {mah, mah}, TCOMB::KIND_PAIR));
    }
  }
  if (jokertiles.size() >= 2) {
    const MAHS two = {jokertiles[0], jokertiles[1]};
    out.push_back(group_comb(two, two, TCOMB::KIND_JOKER2));
  }
  return true;
}

bool CLMR::sepcombs(unsigned char mah, const MAHS& plain, const MAHS& jokertiles, COMBS& out) {
  out.clear();
  for (const MAHS& group : filed_under(chows, mah)) {
    candidate(group, plain, jokertiles, TCOMB::KIND_SEP_CHOW, out);
  }
  for (const MAHS& group : filed_under(pungs, mah)) {
    candidate(group, plain, jokertiles, TCOMB::KIND_SEP_PUNG, out);
  }
  return true;
}

bool CLMR::sepzhls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out) {
  out.clear();
  MAHS plain;
  MAHS jokertiles;
  sepjokers(mahs, jokers, plain, jokertiles);
  for (const auto& pattern : KNITTED) {
    candidate(MAHS(std::begin(pattern), std::end(pattern)), plain, jokertiles, TCOMB::KIND_SPECIAL,
              out);
  }
  return !out.empty();
}

bool CLMR::sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers, SEPHANDS& out) {
  out.clear();
  SEPFORESTS forests;
  const bool built = sep_hu_stands(type, mahs, jokers, forests);
  sepforests_sephands(forests, out);
  return built;
}

bool CLMR::sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers,
                         SEPFORESTS& out) {
  if (!size_fits(type, mahs.size())) return false;
  TSEPFOREST forest;
  forest.type = type;
  switch (type) {
    case HAND_3N2: sep_to_3n2(mahs, jokers, forest.trees); break;
    case HAND_2N: sep_to_2n(mahs, jokers, forest.trees); break;
    case HAND_2N1: sep_to_2n1(mahs, jokers, forest.trees); break;
    case HAND_BUDA: sep_to_buda(mahs, jokers, forest.trees); break;
    case HAND_BUKAO: sep_to_bukao(mahs, jokers, forest.trees); break;
    case HAND_ZUHELONG: sep_to_zuhelong(mahs, jokers, forest.trees); break;
    case HAND_CAISHENHUI: sep_to_caishenhui(mahs, jokers, forest.trees); break;
    case HAND_13YAO: sep_to_13yao(mahs, jokers, forest.trees); break;
    default: break;
  }
  if (forest.trees.empty()) return false;
  out.push_back(std::move(forest));
  return true;
}

bool CLMR::sepforests_sephands(const SEPFORESTS& forests, SEPHANDS& out) {
  out.clear();
  SEPHANDS one;
  for (const TSEPFOREST& forest : forests) {
    sepforest_sephands(forest, one);
    out.insert(out.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
  }
  return !out.empty();
}

bool CLMR::sepforest_sephands(const TSEPFOREST& forest, SEPHANDS& out) {
  out.clear();
  COMBS path;
  for (const TSEPTREE& tree : forest.trees) septree_sephands(tree, forest.type, path, out);
  return true;
}

bool CLMR::septree_sephands(const TSEPTREE& node, short type, COMBS& path, SEPHANDS& out) {
  path.push_back(node.comb);
  if (node.subs.empty()) {
    TSEPHAND hand;
    hand.type = type;
    hand.combs = path;
    out.push_back(std::move(hand));
  } else {
    for (const TSEPTREE& sub : node.subs) septree_sephands(sub, type, path, out);
  }
  path.pop_back();
  return true;
}

bool CLMR::add_root(const TCOMB& comb, const MAHS& rest, const TJOKERDATA& jokers, bool pairs,
                    SEPTREES& trees) {
  // Most candidate pairs leave no reading: with groups of three the counts
  // tell so before any tree is built.
  const FastGroups* groups = nullptr;
  CountedHand hand;
  if (!pairs && fast_groups().three_only) {
    groups = &fast_groups();
    count_hand(rest, jokers, hand);
    if (!exists_3n(*groups, hand, hand.plain, hand.jokers, 0)) return false;
  }
  TSEPTREE root;
  root.comb = comb;
  MAHS plain;
  MAHS jokertiles;
  sepjokers(rest, jokers, plain, jokertiles);
  bool done = true;
  if (pairs) {
    done = sep_to_2n(plain, jokertiles, root);
  } else if (groups != nullptr) {
    grow_3n(*groups, hand, plain, jokertiles, root);
  } else {
    done = sep_to_3n(plain, jokertiles, root);
  }
  if (done) trees.push_back(std::move(root));
  return done;
}

void CLMR::grow_3n(const FastGroups& groups, CountedHand& hand, const MAHS& plain,
                   const MAHS& jokertiles, TSEPTREE& parent) {
  if (plain.empty()) {
    if (jokertiles.empty()) return;
    const MAHS three(jokertiles.begin(), jokertiles.begin() + 3);
    TSEPTREE node;
    node.comb = group_comb(three, three, TCOMB::KIND_JOKER3);
    grow_3n(groups, hand, plain, MAHS(jokertiles.begin() + 3, jokertiles.end()), node);
    parent.subs.push_back(std::move(node));
    return;
  }
  const int plains = static_cast<int>(plain.size());
  const int jokers = static_cast<int>(jokertiles.size());
  unsigned char* const counts = hand.counts;
  // sepcombs' candidates in its order, each kept only when the tiles left
  // have a reading. A group tile is taken from the plain tiles while they
  // last, as candidate and sep_to_3n take it, else the next joker stands in.
  for (const auto& [map, kind] : {std::pair{&chows, TCOMB::KIND_SEP_CHOW},
                                  std::pair{&pungs, TCOMB::KIND_SEP_PUNG}}) {
    for (const MAHS& group : filed_under(*map, plain.front())) {
      unsigned char taken[3];
      bool held[3];
      int took = 0;
      for (std::size_t i = 0; i < 3; ++i) {
        const unsigned char mah = group[i];
        held[i] = counts[mah] != 0;
        if (held[i]) {
          --counts[mah];
          taken[took++] = mah;
        }
      }
      const int need = 3 - took;
      if (need <= jokers && exists_3n(groups, hand, plains - took, jokers - need, 0)) {
        TSEPTREE node;
        MAHS mahs = group;
        for (std::size_t i = 0, next = 0; i < 3; ++i) {
          if (!held[i]) mahs[i] = jokertiles[next++];
        }
        node.comb = group_comb(std::move(mahs), group, kind);
        MAHS rest_plain;
        rest_plain.reserve(plain.size());
        int left = took;
        for (const unsigned char mah : plain) {
          unsigned char* const first = std::find(taken, taken + left, mah);
          if (first != taken + left) {
            *first = taken[--left];
            taken[left] = mah;
            continue;
          }
          rest_plain.push_back(mah);
        }
        grow_3n(groups, hand, rest_plain,
                MAHS(jokertiles.begin() + need, jokertiles.end()), node);
        parent.subs.push_back(std::move(node));
      }
      for (int i = 0; i < took; ++i) ++counts[taken[i]];
    }
  }
}

namespace {

// Files a three-tile group among its suit's groups as ranks 0-8, each
// group once; a group across suits or outside the ranks marks the groups
// as not split by suit.
void file_by_suit_in(bool& by_suit, std::array<std::vector<MahSuitTable::Group>, 16>& suits,
                     const MAHS& group) {
  const unsigned char suit = group[0] >> 4;
  MahSuitTable::Group ranks{};
  for (std::size_t i = 0; i < 3; ++i) {
    const int rank = group[i] & 0x0f;
    if (group[i] >> 4 != suit || rank < 1 || rank > MahSuitTable::kRanks) {
      by_suit = false;
      return;
    }
    ranks[i] = static_cast<unsigned char>(rank - 1);
  }
  std::sort(ranks.begin(), ranks.end());
  std::vector<MahSuitTable::Group>& filed = suits[suit];
  if (std::find(filed.begin(), filed.end(), ranks) == filed.end()) filed.push_back(ranks);
}

MAHS without(const MAHS& mahs, const MAHS& gone) {
  MAHS rest = mahs;
  CMahBaseFunc::delmahs(rest, gone);
  return rest;
}

TSEPTREE whole_hand(const MAHS& mahs) {
  TSEPTREE root;
  root.comb = group_comb(mahs, mahs, TCOMB::KIND_SPECIAL);
  return root;
}

}  // namespace

bool CLMR::sep_to_3n2(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  COMBS pairs;
  sepdbls(mahs, jokers, pairs);
  for (const TCOMB& pair : pairs) add_root(pair, without(mahs, pair.mahs), jokers, false, trees);
  return !trees.empty();
}

bool CLMR::sep_to_2n(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  COMBS pairs;
  sepdbls(mahs, jokers, pairs);
  if (!pairs.empty()) add_root(pairs.front(), without(mahs, pairs.front().mahs), jokers, true, trees);
  return !trees.empty();
}

bool CLMR::sep_to_2n1(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  MAHS plain;
  MAHS jokertiles;
  sepjokers(mahs, jokers, plain, jokertiles);
  MAHS singles;
  somes_ones(plain, singles);
  if (!jokertiles.empty()) singles.push_back(jokertiles.front());
  for (const unsigned char single : singles) {
    const TCOMB comb = group_comb({single}, {single}, TCOMB::KIND_SINGLE);
    add_root(comb, without(mahs, comb.mahs), jokers, true, trees);
  }
  return !trees.empty();
}

bool CLMR::sep_to_buda(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  mr->format_each_count(mahs, jokers, counts, jokercnt);
  if (mr->HuTest_BuDa(counts)) trees.push_back(whole_hand(mahs));
  return !trees.empty();
}

bool CLMR::sep_to_bukao(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  if (mr->hutest_bukao(mahs, jokers)) trees.push_back(whole_hand(mahs));
  return !trees.empty();
}

bool CLMR::sep_to_zuhelong(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  COMBS knitted;
  sepzhls(mahs, jokers, knitted);
  for (const TCOMB& comb : knitted) {
    TSEPTREE root;
    root.comb = comb;
    if (sep_to_3n2(without(mahs, comb.mahs), jokers, root.subs)) trees.push_back(std::move(root));
  }
  return !trees.empty();
}

bool CLMR::sep_to_caishenhui(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  int count = 0;
  for (const unsigned char mah : mahs) count += mr->isjoker(mah, jokers) ? 1 : 0;
  if (count >= min_csh_cnt) trees.push_back(whole_hand(mahs));
  return !trees.empty();
}

bool CLMR::sep_to_13yao(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees) {
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  mr->format_each_count(mahs, jokers, counts, jokercnt);
  if (mr->HuTest_13Yao(counts, jokercnt)) trees.push_back(whole_hand(mahs));
  return !trees.empty();
}

bool CLMR::sep_to_3n(MAHS& plain, MAHS& jokertiles, TSEPTREE& parent) {
  if ((plain.size() + jokertiles.size()) % 3 != 0) return false;
  if (plain.empty() && jokertiles.empty()) return true;
  if (!plain.empty()) {
    COMBS candidates;
    sepcombs(plain.front(), plain, jokertiles, candidates);
    for (TCOMB& comb : candidates) {
      MAHS rest_plain = plain;
      MAHS rest_jokers = jokertiles;
      MAHS found;
      intermahs(comb.mahs, rest_plain, found);
      delmahs(rest_plain, found);
      intermahs(comb.mahs, rest_jokers, found);
      delmahs(rest_jokers, found);
      TSEPTREE node;
      node.comb = std::move(comb);
      if (sep_to_3n(rest_plain, rest_jokers, node)) parent.subs.push_back(std::move(node));
    }
  } else {
    const MAHS three(jokertiles.begin(), jokertiles.begin() + 3);
    TSEPTREE node;
    node.comb = group_comb(three, three, TCOMB::KIND_JOKER3);
    jokertiles.erase(jokertiles.begin(), jokertiles.begin() + 3);
    if (sep_to_3n(plain, jokertiles, node)) parent.subs.push_back(std::move(node));
  }
  return !parent.subs.empty();
}

bool CLMR::sep_to_2n(MAHS& plain, MAHS& jokertiles, TSEPTREE& parent) {
  if ((plain.size() + jokertiles.size()) % 2 != 0) return false;
  if (plain.empty() && jokertiles.empty()) return true;
  TSEPTREE node;
  if (!plain.empty()) {
    const unsigned char mah = plain.front();
    if (countmah(plain, mah) >= 2) {
      node.comb = group_comb({mah, mah}, {mah, mah}, TCOMB::KIND_PAIR);
      delmahs(plain, {mah, mah});
    } else if (!jokertiles.empty()) {
      node.comb = group_comb({mah, jokertiles.front()}, {mah, mah}, TCOMB::KIND_PAIR);
      delmah(plain, mah);
      jokertiles.erase(jokertiles.begin());
    } else {
      return false;
    }
  } else {
    const MAHS two(jokertiles.begin(), jokertiles.begin() + 2);
    node.comb = group_comb(two, two, TCOMB::KIND_JOKER2);
    jokertiles.erase(jokertiles.begin(), jokertiles.begin() + 2);
  }
  if (sep_to_2n(plain, jokertiles, node)) parent.subs.push_back(std::move(node));
  return !parent.subs.empty();
}

// The existence query. Whether a reading exists does not depend on which
// plain tile a step starts from as long as every group has three tiles: a
// reading that leaves a joker where a plain tile could stand trades the two
// without breaking any group. Then the search runs on counts, the lowest
// tile first, and stops at the first reading. Otherwise the trees are built.

// Every game files its groups again, mostly the same ones as a game before:
// the candidates made for those groups are taken back rather than made again.
void CLMR::drop_fast() {
  if (!fast) return;
  // The suit tables are large and shared: a kept set asks for them again.
  for (std::shared_ptr<MahSuitTable>& table : fast->suit_tables) table.reset();
  if (spare_fast.size() == kSpareFast) spare_fast.pop_back();
  spare_fast.insert(spare_fast.begin(), std::move(fast));
}

CLMR::FastGroups& CLMR::fast_groups() {
  if (fast) return *fast;
  // A set made at the same value of `changes` was made from these groups.
  auto same = std::find_if(spare_fast.begin(), spare_fast.end(),
                           [&](const std::unique_ptr<FastGroups>& spare) { return spare->made_at == changes; });
  if (same == spare_fast.end()) {
    same = std::find_if(spare_fast.begin(), spare_fast.end(),
                        [&](const std::unique_ptr<FastGroups>& spare) {
                          return spare->made_chows == chows && spare->made_pungs == pungs;
                        });
  }
  if (same != spare_fast.end()) {
    fast = std::move(*same);
    spare_fast.erase(same);
    fast->made_at = changes;
    return *fast;
  }
  fast = std::make_unique<FastGroups>();
  fast->made_at = changes;
  fast->made_chows = chows;
  fast->made_pungs = pungs;
  // The maps are walked one after the other, so under each tile its chows
  // come before its pungs, as in sepcombs.
  for (const MAHGROUPMAP* groups : {&chows, &pungs}) {
    for (const auto& [mah, filed] : *groups) {
      for (const MAHS& group : filed) {
        if (group.size() != 3) {
          fast->three_only = false;
          continue;
        }
        fast->under[mah].push_back({group[0], group[1], group[2]});
        file_by_suit_in(fast->by_suit, fast->suit_groups, group);
        for (const unsigned char other : group) {
          if (other != mah && !is_sub_mah(fast->near[mah], other)) fast->near[mah].push_back(other);
        }
      }
    }
  }
  return *fast;
}

std::shared_ptr<MahSuitTable> CLMR::suit_table(unsigned char suit) {
  FastGroups& groups = fast_groups();
  if (!groups.three_only || !groups.by_suit || suit >= groups.suit_tables.size()) return nullptr;
  std::shared_ptr<MahSuitTable>& table = groups.suit_tables[suit];
  if (!table) table = MahSuitTable::of(groups.suit_groups[suit]);
  return table;
}

// The rule object's isjoker is a function of the tile and the joker data;
// the wait search asks about one joker data over and over.
const std::bitset<256>& CLMR::joker_table(const TJOKERDATA& jokers) {
  // The lists hold a tile or two: a plain loop beats a library compare.
  const auto same = [](const MAHS& a, const MAHS& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  };
  if (joker_bits_valid && same(joker_key.jokers, jokers.jokers) &&
      same(joker_key.instds, jokers.instds)) {
    return joker_bits;
  }
  for (int mah = 0; mah < 256; ++mah) {
    joker_bits[mah] = mr->isjoker(static_cast<unsigned char>(mah), jokers);
  }
  joker_key = jokers;
  joker_bits_valid = true;
  return joker_bits;
}

void CLMR::count_hand(const MAHS& mahs, const TJOKERDATA& jokers, CountedHand& hand) {
  // Locals, not the record's fields: stores into the byte arrays would make
  // the compiler reload every field after each tile.
  unsigned char* const counts = hand.counts;
  unsigned char* const kinds = hand.kinds;
  std::memset(counts, 0, sizeof hand.counts);
  const std::bitset<256>& is_joker = joker_table(jokers);
  int nkinds = 0;
  int jokercnt = 0;
  for (const unsigned char mah : mahs) {
    if (is_joker[mah]) {
      ++jokercnt;
    } else if (counts[mah]++ == 0) {
      kinds[nkinds++] = mah;
    }
  }
  // Mostly in order already: the hands come ordered.
  for (int i = 1; i < nkinds; ++i) {
    const unsigned char mah = kinds[i];
    int at = i;
    for (; at > 0 && kinds[at - 1] > mah; --at) kinds[at] = kinds[at - 1];
    kinds[at] = mah;
  }
  hand.nkinds = nkinds;
  hand.jokers = jokercnt;
  hand.plain = static_cast<int>(mahs.size()) - jokercnt;
}

// The fewest jokers the plain tiles from the given kind on still need, or
// some number above the jokers at hand once it is clear they are too few: a
// tile no group of which holds another tile of the hand can only stand with
// its own copies, completed by jokers to threes; such tiles never share a
// group. A tile without any group can never be placed.
int CLMR::jokers_needed(const FastGroups& groups, const CountedHand& hand, int from, int jokers) {
  int need = 0;
  for (int i = from; i < hand.nkinds; ++i) {
    const unsigned char mah = hand.kinds[i];
    const int count = hand.counts[mah];
    if (count == 0) continue;
    if (groups.under[mah].empty()) return MAH_COUNT_SIZE;
    bool alone = true;
    for (const unsigned char other : groups.near[mah]) {
      if (hand.counts[other] != 0) {
        alone = false;
        break;
      }
    }
    if (alone) need += (3 - count % 3) % 3;
    if (need > jokers) break;
  }
  return need;
}

bool CLMR::exists_3n(const FastGroups& groups, CountedHand& hand, int plain, int jokers,
                     int from) {
  if ((plain + jokers) % 3 != 0) return false;
  if (plain == 0) return true;
  while (hand.counts[hand.kinds[from]] == 0) ++from;
  if (jokers_needed(groups, hand, from, jokers) > jokers) return false;
  unsigned char* const counts = hand.counts;
  for (const auto& group : groups.under[hand.kinds[from]]) {
    unsigned char taken[3];
    int took = 0;
    for (const unsigned char mah : group) {
      if (counts[mah] != 0) {
        --counts[mah];
        taken[took++] = mah;
      }
    }
    const int need = 3 - took;
    const bool found = need <= jokers && exists_3n(groups, hand, plain - took, jokers - need, from);
    for (int i = 0; i < took; ++i) ++counts[taken[i]];
    if (found) return true;
  }
  return false;
}

void CLMR::CountedHand::add(unsigned char mah, bool joker) {
  if (joker) {
    ++jokers;
    return;
  }
  ++plain;
  if (counts[mah]++ != 0) return;
  int at = nkinds++;
  for (; at > 0 && kinds[at - 1] > mah; --at) kinds[at] = kinds[at - 1];
  kinds[at] = mah;
}

void CLMR::CountedHand::remove(unsigned char mah, bool joker) {
  if (joker) {
    --jokers;
    return;
  }
  --plain;
  if (--counts[mah] != 0) return;
  int at = 0;
  while (kinds[at] != mah) ++at;
  for (--nkinds; at < nkinds; ++at) kinds[at] = kinds[at + 1];
}

bool CLMR::counted_groups() { return fast_groups().three_only; }

bool CLMR::exists_3n2(const MAHS& mahs, const TJOKERDATA& jokers) {
  if (!fast_groups().three_only) {
    SEPFORESTS forests;
    return sep_hu_stands(HAND_3N2, mahs, jokers, forests);
  }
  CountedHand hand;
  count_hand(mahs, jokers, hand);
  return exists_3n2(hand);
}

bool CLMR::exists_3n2(CountedHand& hand) {
  const FastGroups& groups = fast_groups();
  unsigned char* const counts = hand.counts;
  const auto after_pair = [&](unsigned char mah, int plain_tiles, int joker_tiles) {
    counts[mah] -= static_cast<unsigned char>(plain_tiles);
    const bool found =
        exists_3n(groups, hand, hand.plain - plain_tiles, hand.jokers - joker_tiles, 0);
    counts[mah] += static_cast<unsigned char>(plain_tiles);
    return found;
  };
  // Whichever the pair, taking it lowers by one at most the jokers the rest
  // needs, counting the joker a single tile takes into its pair: above
  // that, no pair is worth trying. A tile without any group can only be
  // the pair, so no such bound is known once one is met.
  const int most = hand.jokers + 1;
  const int need = jokers_needed(groups, hand, 0, most);
  if (need > most && need < MAH_COUNT_SIZE) return false;
  // The candidate pairs of sepdbls: natural ones, a tile with a joker, two
  // jokers.
  for (int i = 0; i < hand.nkinds; ++i) {
    if (counts[hand.kinds[i]] >= 2 && after_pair(hand.kinds[i], 2, 0)) return true;
  }
  if (hand.jokers >= 1) {
    for (int i = 0; i < hand.nkinds; ++i) {
      if (after_pair(hand.kinds[i], 1, 1)) return true;
    }
  }
  return hand.jokers >= 2 && exists_3n(groups, hand, hand.plain, hand.jokers - 2, 0);
}

bool CLMR::has_sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers) {
  if (!size_fits(type, mahs.size())) return false;
  if (type == HAND_3N2) return exists_3n2(mahs, jokers);
  if (type == HAND_2N) {
    // The pairs step never branches: every value held an odd number of
    // times takes one joker, and the jokers left pair up.
    const std::bitset<256>& is_joker = joker_table(jokers);
    std::uint64_t odd_bits[4] = {};
    int odd = 0;
    int jokercnt = 0;
    for (const unsigned char mah : mahs) {
      if (is_joker[mah]) {
        ++jokercnt;
        continue;
      }
      std::uint64_t& word = odd_bits[mah >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (mah & 63);
      odd += (word & bit) != 0 ? -1 : 1;
      word ^= bit;
    }
    return odd <= jokercnt;
  }
  SEPFORESTS forests;
  return sep_hu_stands(type, mahs, jokers, forests);
}
