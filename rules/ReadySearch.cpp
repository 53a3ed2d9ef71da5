#include "rules/ReadySearch.h"

#include "rules/CLMD.h"
#include "rules/CMahBaseFunc.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/MahSuitTable.h"

#include <algorithm>

namespace {

// The hand types a ready hand can be read as: the joker hand never is one.
bool ready_type(short type) {
  return (type >= HAND_3N2 && type <= HAND_ZUHELONG) || type == HAND_13YAO;
}

}  // namespace

ReadySearch::ReadySearch(const CMahData& md, CMahRule& rule, Order order) : mr(rule) {
  md.get_joker_data(jokers);
  md.get_sep_types(types);
  std::erase_if(types, [](short type) { return !ready_type(type); });
  MAHS all;
  mr.get_all_mahs(all);
  if (order == Order::ASCENDING) {
    CMahBaseFunc::somes_ones(all, distinct);
  } else {
    // In the order first met; the set holds well over a hundred tiles.
    std::bitset<256> met;
    for (const unsigned char k : all) {
      if (!met[k]) distinct.push_back(k);
      met[k] = true;
    }
  }
  MAHS ordered = distinct;
  mr.ordermahs(ordered, jokers);
  rank.fill(-1);
  for (std::size_t i = 0; i < ordered.size(); ++i) rank[ordered[i]] = static_cast<short>(i);
  // Only the standard and the pairs hands are known to treat alike every
  // tile that a joker could also be, and every lone tile.
  plain = std::all_of(types.begin(), types.end(),
                      [](short type) { return type == HAND_3N2 || type == HAND_2N; });
  if (plain && !jokers.jokers.empty()) wild = jokers.jokers.front();
  wild_kind.mah = wild;
  wild_kind.joker = wild != 0 && mr.isjoker(wild, jokers);
  with_3n2 = std::find(types.begin(), types.end(), HAND_3N2) != types.end();
  with_2n = std::find(types.begin(), types.end(), HAND_2N) != types.end();
  grd = mr.getgrd();
  if (plain && grd != nullptr) {
    // Only the suits of the tile set: a hand holding a tile of another one
    // is searched in full, with the same answer.
    unsigned suits = 0;
    for (const unsigned char mah : distinct) suits |= 1u << (mah >> 4);
    for (unsigned char suit = 0; suit < tables.size(); ++suit) {
      if ((suits & 1u << suit) != 0) tables[suit] = grd->suit_table(suit);
      if (tables[suit] == nullptr) continue;
      for (int rank = 1; rank <= MahSuitTable::kRanks; ++rank) {
        const unsigned char mah = static_cast<unsigned char>(suit << 4 | rank);
        on_table[mah] = !mr.isjoker(mah, jokers);
      }
    }
  }
}

bool ReadySearch::count_by_suit(const MAHS& ordered, BySuit& by_suit) {
  unsigned char counts[256] = {};
  for (const unsigned char mah : ordered) {
    if (!tabled(mah) || counts[mah] == MahSuitTable::kMaxCount) return false;
    const int held = ++counts[mah];
    const unsigned suit = mah >> 4;
    by_suit.key[suit] += MahSuitTable::kPower[(mah & 0x0f) - 1];
    ++by_suit.size[suit];
    by_suit.present |= 1u << suit;
    by_suit.odd += held % 2 != 0 ? 1 : -1;
  }
  by_suit.tiles = static_cast<int>(ordered.size());
  return true;
}

bool ReadySearch::wins_counted(CLMR::CountedHand& held, const Kind& kind, int odd) {
  const int tiles = held.plain + held.jokers + 1;
  if (with_2n && tiles == 14) {
    // Every plain kind held an odd number of times takes a joker.
    if (!kind.joker) odd += held.counts[kind.mah] % 2 == 0 ? 1 : -1;
    if (odd <= held.jokers + (kind.joker ? 1 : 0)) return true;
  }
  if (!with_3n2) return false;
  held.add(kind.mah, kind.joker);
  const bool wins = grd->exists_3n2(held);
  held.remove(kind.mah, kind.joker);
  return wins;
}

bool ReadySearch::wins_by_suit(const BySuit& by_suit, unsigned char mah,
                                             int held) const {
  const int tiles = by_suit.tiles + 1;
  // Seven pairs: without jokers no kind may be held an odd number of times.
  if (with_2n && tiles == 14 && by_suit.odd + (held % 2 == 0 ? 1 : -1) == 0) return true;
  if (!with_3n2 || tiles % 3 != 2) return false;
  const unsigned added = mah >> 4;
  int pairs = 0;
  for (unsigned present = by_suit.present | 1u << added; present != 0; present &= present - 1) {
    const unsigned suit = static_cast<unsigned>(__builtin_ctz(present));
    int key = by_suit.key[suit];
    int size = by_suit.size[suit];
    if (suit == added) {
      key += MahSuitTable::kPower[(mah & 0x0f) - 1];
      ++size;
    }
    if (size % 3 == 1) return false;
    const bool pair = size % 3 == 2;
    if (pair && ++pairs > 1) return false;
    if (!tables[suit]->fits(key, pair)) return false;
  }
  return pairs == 1;
}

const std::vector<ReadySearch::Kind>& ReadySearch::tried_kinds() {
  if (!kinds.empty() || distinct.empty()) return kinds;
  kind_at.fill(-1);
  kinds.reserve(distinct.size());
  // Remade with every game's joker: the partners of all kinds share one
  // list rather than each growing its own.
  partners.clear();
  partners.reserve(distinct.size() * 6);
  const CLMR* grd = mr.getgrd();
  for (const unsigned char mah : distinct) {
    Kind kind{mah, true};
    kind.joker = mr.isjoker(mah, jokers);
    kind.first = static_cast<std::uint32_t>(partners.size());
    if (plain && grd != nullptr && !kind.joker && !mr.isinstd(mah, jokers)) {
      const auto pungs = grd->pungs.find(mah);
      kind.always = pungs == grd->pungs.end() ||
                    std::none_of(pungs->second.begin(), pungs->second.end(),
                                 [&](const MAHS& g) {
                                   return g.size() == 3 && g[0] == mah && g[1] == mah && g[2] == mah;
                                 });
      if (const auto chows = grd->chows.find(mah); chows != grd->chows.end()) {
        for (const MAHS& chow : chows->second) {
          for (const unsigned char other : chow) {
            if (other != mah) partners.push_back(other);
          }
        }
      }
    }
    kind.last = static_cast<std::uint32_t>(partners.size());
    kind.tabled = tabled(mah);
    kind_at[mah] = static_cast<short>(kinds.size());
    kinds.push_back(kind);
  }
  return kinds;
}

void ReadySearch::put_in_order(MAHS& tiles, unsigned char mah) const {
  const auto unranked = [&](unsigned char m) { return rank[m] < 0; };
  if (unranked(mah) || std::any_of(tiles.begin(), tiles.end(), unranked)) {
    tiles.push_back(mah);
    mr.ordermahs(tiles, jokers);
    return;
  }
  const auto after = std::find_if(tiles.begin(), tiles.end(),
                                  [&](unsigned char m) { return rank[m] > rank[mah]; });
  tiles.insert(after, mah);
}

bool ReadySearch::wins_with(const MAHS& hand, unsigned char mah) {
  tiles = hand;
  put_in_order(tiles, mah);
  return std::any_of(types.begin(), types.end(),
                     [&](short type) { return mr.has_sep_hu_stands(type, tiles, jokers); });
}

unsigned char ReadySearch::first_wait(const MAHS& hand) {
  MAHS ordered = hand;
  mr.ordermahs(ordered, jokers);
  return first_wait_ordered(ordered);
}

void ReadySearch::count(const MAHS& ordered, Counted& hand) {
  std::fill(std::begin(hand.counts), std::end(hand.counts), 0);
  for (const unsigned char mah : ordered) ++hand.counts[mah];
  hand.by_suit = BySuit{};
  hand.counted = count_by_suit(ordered, hand.by_suit);
  // Otherwise, with jokers say, the standard hand's query runs on the hand
  // counted once, each candidate added and taken away again.
  hand.by_counts = !hand.counted && plain && grd != nullptr && grd->counted_groups();
  hand.odd = 0;
  if (hand.by_counts) {
    grd->count_hand(ordered, jokers, hand.held);
    for (int i = 0; i < hand.held.nkinds; ++i) hand.odd += hand.held.counts[hand.held.kinds[i]] % 2;
  }
}

bool ReadySearch::decide(Counted& hand, const MAHS& ordered, const Kind& kind) {
  const int held = hand.counts[kind.mah];
  if (hand.counted && kind.tabled && held < MahSuitTable::kMaxCount)
    return wins_by_suit(hand.by_suit, kind.mah, held);
  return hand.by_counts ? wins_counted(hand.held, kind, hand.odd) : wins_with(ordered, kind.mah);
}

bool ReadySearch::wins_adding(Counted& hand, const MAHS& ordered, unsigned char mah) {
  tried_kinds();
  if (kinds.empty() || kind_at[mah] < 0) return wins_with(ordered, mah);
  return decide(hand, ordered, kinds[static_cast<std::size_t>(kind_at[mah])]);
}

template <class Found>
void ReadySearch::each_wait(const MAHS& ordered, Found found) {
  // Whatever tile wins in a place, the wild joker wins there too.
  if (wild != 0 && !wins_with(ordered, wild)) return;
  count(ordered, mine);
  each_counted_wait(mine, ordered, found);
}

template <class Found>
void ReadySearch::each_counted_wait(Counted& hand, const MAHS& ordered, Found found) {
  // A kind that the hand neither holds nor meets in a filed chow can only
  // stand in a pair or a set with jokers, where its pung does as well as
  // any chow: all such lone kinds win alike, so the first one answers for
  // the rest.
  int lone = -1;
  for (const Kind& kind : tried_kinds()) {
    const bool alone = !kind.always && hand.counts[kind.mah] == 0 &&
                       std::none_of(partners.begin() + kind.first, partners.begin() + kind.last,
                                    [&](unsigned char other) { return hand.counts[other] != 0; });
    bool wins = false;
    if (alone && lone >= 0) {
      wins = lone != 0;
    } else {
      wins = decide(hand, ordered, kind);
      if (alone) lone = wins ? 1 : 0;
    }
    if (wins && !found(kind.mah)) return;
  }
}

bool ReadySearch::waits_without(Counted& hand, unsigned char out) {
  const bool joker = kind_at[out] >= 0 ? kinds[static_cast<std::size_t>(kind_at[out])].joker
                                       : mr.isjoker(out, jokers);
  const int odd = hand.odd;
  if (!joker) hand.odd += hand.held.counts[out] % 2 != 0 ? -1 : 1;
  --hand.counts[out];
  hand.held.remove(out, joker);
  // Whatever tile wins in a place, the wild joker wins there too.
  bool waits = wild == 0 || wins_counted(hand.held, wild_kind, hand.odd);
  if (waits) {
    waits = false;
    each_counted_wait(hand, rest, [&](unsigned char) {
      waits = true;
      return false;
    });
  }
  hand.held.add(out, joker);
  ++hand.counts[out];
  hand.odd = odd;
  return waits;
}

template <class Found>
void ReadySearch::each_ready_discard(const MAHS& tiles, Order order, Found found) {
  count(tiles, whole);
  tried_kinds();
  // Counted apart from the suit tables, each discard is taken from the
  // counts and put back, and the order of the tiles plays no part.
  const bool by_counts = whole.by_counts && !kinds.empty();
  MAHS& outs = tiles_out;
  if (by_counts && order == Order::ASCENDING) {
    CMahBaseFunc::somes_ones(tiles, outs);
  } else {
    ordered_tiles = tiles;
    mr.ordermahs(ordered_tiles, jokers);
    outs.clear();
    if (order == Order::ASCENDING) {
      CMahBaseFunc::somes_ones(tiles, outs);
    } else {
      for (const unsigned char d : ordered_tiles) {
        if (std::find(outs.begin(), outs.end(), d) == outs.end()) outs.push_back(d);
      }
    }
  }
  for (const unsigned char out : outs) {
    const bool waits = by_counts ? waits_without(whole, out) : waits_without(ordered_tiles, out);
    if (waits && !found(out)) return;
  }
}

unsigned char ReadySearch::first_wait_ordered(const MAHS& ordered) {
  unsigned char first = MAH_NONE;
  each_wait(ordered, [&](unsigned char mah) {
    first = mah;
    return false;
  });
  return first;
}

MAHS ReadySearch::waits(const MAHS& hand) {
  MAHS ordered = hand;
  mr.ordermahs(ordered, jokers);
  MAHS out;
  each_wait(ordered, [&](unsigned char mah) {
    out.push_back(mah);
    return true;
  });
  return out;
}

bool ReadySearch::waits_without(const MAHS& ordered, unsigned char out) {
  rest = ordered;
  rest.erase(std::find(rest.begin(), rest.end(), out));
  return first_wait_ordered(rest) != MAH_NONE;
}

MAHS ReadySearch::ready_discards(const MAHS& tiles, Order order) {
  MAHS outs;
  each_ready_discard(tiles, order, [&](unsigned char out) {
    outs.push_back(out);
    return true;
  });
  return outs;
}

bool ReadySearch::has_ready_discard(const MAHS& tiles, Order order) {
  bool any = false;
  each_ready_discard(tiles, order, [&](unsigned char) {
    any = true;
    return false;
  });
  return any;
}

// The kept search.

ReadySearch& KeptSearch::of(const CMahData& md, CMahRule& mr, bool* remade) {
  // Asked twice for every seat after every action: the table's lists are
  // compared where they lie, and copied only when a search is made.
  const CLMD& data = *md.getgdd();
  const CLMR* grd = mr.getgrd();
  const std::uint64_t now = grd != nullptr ? grd->changes : 0;
  const auto fits = [&](const Made& m) {
    return m.rule == &mr && m.changes == now && data.sep_types == m.types &&
           data.jokers == m.jokers.jokers && data.instds == m.jokers.instds;
  };
  const bool same = !made.empty() && fits(made.front());
  if (!same) {
    const auto kept = std::find_if(made.begin(), made.end(), fits);
    if (kept != made.end()) {
      std::rotate(made.begin(), kept, kept + 1);
    } else {
      if (made.size() == kKept) made.pop_back();
      Made fresh;
      fresh.rule = &mr;
      md.get_joker_data(fresh.jokers);
      md.get_sep_types(fresh.types);
      fresh.changes = now;
      fresh.search = std::make_unique<ReadySearch>(md, mr, order);
      made.insert(made.begin(), std::move(fresh));
    }
  }
  if (remade != nullptr) *remade = !same;
  return *made.front().search;
}

// The memo of the win tests.

ReadySearch& WinMemo::search_of(const CMahData& md, CMahRule& mr) {
  if (held && checked) return kept.last();
  checked = held;
  bool remade = false;
  ReadySearch& search = kept.of(md, mr, &remade);
  if (remade) {
    plain = mr.getgrd() != nullptr &&
            std::all_of(kept.types().begin(), kept.types().end(),
                        [](short type) { return type == HAND_3N2 || type == HAND_2N; });
    seats.clear();
  }
  return search;
}

WinMemo::Seat& WinMemo::seat_of(const CMahData& md, CMahRule& mr, short seat) {
  search_of(md, mr);
  const std::size_t at = static_cast<std::size_t>(seat);
  if (seats.size() <= at) seats.resize(at + 1);
  return seats[at];
}
