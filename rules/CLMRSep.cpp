// Hand decomposition: every reading of a hand as one of the eight hand
// types, built as a forest of group trees and flattened depth first. No
// reading is dropped, repeated ones included: the fan engine's choice among
// equal scores depends on the whole ordered list.
#include "rules/CLMR.h"

#include "rules/CMahRule.h"

#include <cstring>

namespace {

enum : short {
  TYPE_3N2 = 1,
  TYPE_2N = 2,
  TYPE_2N1 = 3,
  TYPE_BUDA = 4,
  TYPE_BUKAO = 5,
  TYPE_ZUHELONG = 6,
  TYPE_CAISHENHUI = 7,
  TYPE_13YAO = 8,
};

bool size_fits(short type, std::size_t size) {
  switch (type) {
    case TYPE_3N2:
    case TYPE_ZUHELONG:
    case TYPE_CAISHENHUI: return true;
    case TYPE_2N:
    case TYPE_13YAO: return size == 14;
    case TYPE_2N1: return size == 17;
    case TYPE_BUDA:
    case TYPE_BUKAO: return size == 14 || size == 17;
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
    case TYPE_3N2: sep_to_3n2(mahs, jokers, forest.trees); break;
    case TYPE_2N: sep_to_2n(mahs, jokers, forest.trees); break;
    case TYPE_2N1: sep_to_2n1(mahs, jokers, forest.trees); break;
    case TYPE_BUDA: sep_to_buda(mahs, jokers, forest.trees); break;
    case TYPE_BUKAO: sep_to_bukao(mahs, jokers, forest.trees); break;
    case TYPE_ZUHELONG: sep_to_zuhelong(mahs, jokers, forest.trees); break;
    case TYPE_CAISHENHUI: sep_to_caishenhui(mahs, jokers, forest.trees); break;
    case TYPE_13YAO: sep_to_13yao(mahs, jokers, forest.trees); break;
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
  TSEPTREE root;
  root.comb = comb;
  MAHS plain;
  MAHS jokertiles;
  sepjokers(rest, jokers, plain, jokertiles);
  const bool done = pairs ? sep_to_2n(plain, jokertiles, root) : sep_to_3n(plain, jokertiles, root);
  if (done) trees.push_back(std::move(root));
  return done;
}

namespace {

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

const CLMR::FastGroups& CLMR::fast_groups() {
  if (fast) return *fast;
  fast = std::make_unique<FastGroups>();
  for (const MAHGROUPMAP* groups : {&chows, &pungs}) {
    for (const auto& [mah, filed] : *groups) {
      for (const MAHS& group : filed) {
        if (group.size() != 3) {
          fast->three_only = false;
          continue;
        }
        fast->under[mah].push_back({group[0], group[1], group[2]});
      }
    }
  }
  // The chows of a tile come before its pungs, as in sepcombs; the maps
  // were walked one after the other, so each tile's list already is in
  // that order.
  return *fast;
}

bool CLMR::exists_3n(const FastGroups& groups, unsigned char* counts, int plain, int jokers,
                     int from) {
  if ((plain + jokers) % 3 != 0) return false;
  if (plain == 0) return true;
  while (counts[from] == 0) ++from;
  for (const auto& group : groups.under[from]) {
    unsigned char taken[3];
    int took = 0;
    for (const unsigned char mah : group) {
      if (counts[mah] != 0) {
        --counts[mah];
        taken[took++] = mah;
      }
    }
    const int need = 3 - took;
    const bool found = need <= jokers && exists_3n(groups, counts, plain - took, jokers - need, from);
    for (int i = 0; i < took; ++i) ++counts[taken[i]];
    if (found) return true;
  }
  return false;
}

bool CLMR::exists_3n2(const MAHS& mahs, const TJOKERDATA& jokers) {
  const FastGroups& groups = fast_groups();
  if (!groups.three_only) {
    SEPFORESTS forests;
    return sep_hu_stands(TYPE_3N2, mahs, jokers, forests);
  }
  unsigned char counts[256] = {};
  int plain = 0;
  int jokercnt = 0;
  for (const unsigned char mah : mahs) {
    if (mr->isjoker(mah, jokers)) {
      ++jokercnt;
    } else {
      ++counts[mah];
      ++plain;
    }
  }
  // The candidate pairs of sepdbls: natural ones, a tile with a joker, two
  // jokers.
  for (int mah = 0; mah < 256; ++mah) {
    if (counts[mah] < 2) continue;
    counts[mah] -= 2;
    const bool found = exists_3n(groups, counts, plain - 2, jokercnt, 0);
    counts[mah] += 2;
    if (found) return true;
  }
  if (jokercnt >= 1) {
    for (int mah = 0; mah < 256; ++mah) {
      if (counts[mah] == 0) continue;
      --counts[mah];
      const bool found = exists_3n(groups, counts, plain - 1, jokercnt - 1, 0);
      ++counts[mah];
      if (found) return true;
    }
  }
  return jokercnt >= 2 && exists_3n(groups, counts, plain, jokercnt - 2, 0);
}

bool CLMR::has_sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers) {
  if (!size_fits(type, mahs.size())) return false;
  if (type == TYPE_3N2) return exists_3n2(mahs, jokers);
  if (type == TYPE_2N) {
    // The pairs step never branches: every value held an odd number of
    // times takes one joker, and the jokers left pair up.
    unsigned char counts[256] = {};
    int jokercnt = 0;
    for (const unsigned char mah : mahs) {
      if (mr->isjoker(mah, jokers)) {
        ++jokercnt;
      } else {
        ++counts[mah];
      }
    }
    int odd = 0;
    for (const unsigned char count : counts) odd += count % 2;
    return odd <= jokercnt;
  }
  SEPFORESTS forests;
  return sep_hu_stands(type, mahs, jokers, forests);
}
