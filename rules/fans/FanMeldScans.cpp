/*
 * Answers yes-or-no and how-many questions about the engine's melds. A few general scans take a
 * test, fetch the melds afresh and do the walking; narrower questions are those scans with a fixed
 * test. The scans that demand something of every meld or tile of the engine pass when there is
 * none, so a caller that needs a filled decomposition must ask for that separately. Questions
 * about one given tile go mostly to the engine's own counters instead.
 */
#include "rules/fans/FanMeldScans.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <algorithm>

namespace fanrules {

bool is_pung_kind(unsigned char kind) {
  switch (kind) {
    case TCOMB::KIND_PUNG:
    case TCOMB::KIND_MKONG:
    case TCOMB::KIND_CKONG:
    case TCOMB::KIND_TKONG:
    case TCOMB::KIND_SEP_PUNG: return true;
    default: return false;
  }
}

bool is_chow_kind(unsigned char kind) { return kind == TCOMB::KIND_CHOW || kind == TCOMB::KIND_SEP_CHOW; }

bool is_kong_kind(unsigned char kind) {
  return kind == TCOMB::KIND_MKONG || kind == TCOMB::KIND_CKONG || kind == TCOMB::KIND_TKONG;
}

int xu_rank(CMahRule& mr, unsigned char mah) {
  typedef bool (CMahRule::*RANK_TEST)(unsigned char);
  // The position in this table is the rank less one, so the order of the entries carries the
  // answer: a tile that passes issi, at index 3, gives 4.
  static constexpr std::array<RANK_TEST, 9> kRanks = {&CMahRule::isyao, &CMahRule::iser, &CMahRule::issan,
                                                      &CMahRule::issi,  &CMahRule::iswu, &CMahRule::isliu,
                                                      &CMahRule::isqi,  &CMahRule::isba, &CMahRule::isjiu};
  for (std::size_t r = 0; r < kRanks.size(); ++r) {
    if ((mr.*kRanks[r])(mah)) return static_cast<int>(r) + 1;
  }
  return 0;
}

namespace {

COMBS melds_of(CMahFan& mf) {
  COMBS melds;
  mf.getcombs(melds);
  return melds;
}

}  // namespace

MAHS meld_tiles(CMahFan& mf) {
  MAHS tiles;
  for (const TCOMB& comb : melds_of(mf)) tiles.insert(tiles.end(), comb.valmahs.begin(), comb.valmahs.end());
  return tiles;
}

MAHS pung_firsts(CMahFan& mf) {
  MAHS firsts;
  for (const TCOMB& comb : melds_of(mf)) {
    // An empty meld has no first tile to read, so the size is tested before front().
    if (is_pung_kind(comb.kind) && !comb.valmahs.empty()) firsts.push_back(comb.valmahs.front());
  }
  return firsts;
}

short count_melds(CMahFan& mf, const MELD_TEST& test) {
  const COMBS melds = melds_of(mf);
  return static_cast<short>(std::count_if(melds.begin(), melds.end(), test));
}

short pungs_led_by(CMahFan& mf, const TILE_TEST& test) {
  const MAHS firsts = pung_firsts(mf);
  return static_cast<short>(std::count_if(firsts.begin(), firsts.end(), test));
}

short melds_of_kinds(CMahFan& mf, std::initializer_list<unsigned char> kinds) {
  return count_melds(mf, [kinds](const TCOMB& comb) {
    return std::find(kinds.begin(), kinds.end(), comb.kind) != kinds.end();
  });
}

// These are the two pung-like kinds that is_concealed_hand also lets stand.
short concealed_pungs(CMahFan& mf) { return melds_of_kinds(mf, {TCOMB::KIND_CKONG, TCOMB::KIND_SEP_PUNG}); }

bool every_meld(CMahFan& mf, const MELD_TEST& test) {
  const COMBS melds = melds_of(mf);
  return std::all_of(melds.begin(), melds.end(), test);
}

bool every_tile(CMahFan& mf, const TILE_TEST& test) {
  const MAHS tiles = meld_tiles(mf);
  return std::all_of(tiles.begin(), tiles.end(), test);
}

bool tiles_among(CMahFan& mf, std::initializer_list<unsigned char> mahs) {
  return every_tile(mf, [mahs](unsigned char mah) { return std::find(mahs.begin(), mahs.end(), mah) != mahs.end(); });
}

bool some_meld_tile(CMahFan& mf, const MELD_TEST& meld, const TILE_TEST& test) {
  for (const TCOMB& comb : melds_of(mf)) {
    if (!meld(comb)) continue;
    if (std::any_of(comb.valmahs.begin(), comb.valmahs.end(), test)) return true;
  }
  return false;
}

bool ranks_between(CMahFan& mf, int lo, int hi) {
  CMahRule* mr = mf.getmr();
  return every_tile(mf, [mr, lo, hi](unsigned char mah) {
    const int rank = xu_rank(*mr, mah);
    // Rank 0 means a tile without a rank; testing for it keeps such tiles out even when lo is 0 or
    // less.
    return rank != 0 && rank >= lo && rank <= hi;
  });
}

bool numbers_between(CMahFan& mf, int lo, int hi) {
  CMahRule* mr = mf.getmr();
  // The first-tile test also turns away an empty meld, which ranks_between would pass over. With
  // no meld at all both halves hold.
  const bool numbers = every_meld(
      mf, [mr](const TCOMB& comb) { return !comb.valmahs.empty() && mr->isxu(comb.valmahs.front()); });
  return numbers && ranks_between(mf, lo, hi);
}

bool some_meld_tile(CMahFan& mf, const TILE_TEST& test) {
  return some_meld_tile(
      mf, [](const TCOMB&) { return true; }, test);
}

bool has_pung_or_kong(CMahFan& mf, unsigned char mah) {
  return mf.get_pung_cnt(mah) > 0 || mf.get_kong_cnt(mah) > 0;
}

bool leads_pung(CMahFan& mf, unsigned char mah) {
  const bool leads = count_melds(mf, [mah](const TCOMB& comb) {
                       return !comb.valmahs.empty() && comb.valmahs.front() == mah;
                     }) > 0;
  // The two halves need not concern the same meld: a chow may begin with the tile while a pung of
  // it stands elsewhere.
  return leads && has_pung_or_kong(mf, mah);
}

short pung_else_kong(CMahFan& mf, unsigned char mah) {
  const short pungs = mf.get_pung_cnt(mah);
  return pungs != 0 ? pungs : mf.get_kong_cnt(mah);
}

bool runs_with(unsigned char mah, std::initializer_list<int> steps, const TILE_TEST& test) {
  // The sum is cut to a byte and may leave the suit, as 0x11 with step -2 becomes 0x0F, so the
  // test has to refuse such codes.
  return std::all_of(steps.begin(), steps.end(),
                     [mah, &test](int step) { return test(static_cast<unsigned char>(mah + step)); });
}

bool pairs_and_pungs(CMahFan& mf, unsigned char first, int n, short pairs, short pungs) {
  // The sums see only the tiles in the range, so the total is checked apart. Asking for 1 pair and
  // 2 pungs accounts for three melds and leaves the other two free.
  if (mf.countcombs() != 5) return false;
  short pair_sum = 0;
  short pung_sum = 0;
  for (int i = 0; i < n; ++i) {
    const auto mah = static_cast<unsigned char>(first + i);
    pair_sum = static_cast<short>(pair_sum + mf.get_dbl_cnt(mah));
    pung_sum = static_cast<short>(pung_sum + pung_else_kong(mf, mah));
  }
  return pair_sum == pairs && pung_sum == pungs;
}

SHIFTED_PAIRS shifted_pairs(unsigned char mah) {
  const auto at = [mah](int shift) { return static_cast<unsigned char>(mah + shift); };
  // Two rows serve each suit. For 0x15 the first two give 0x26 with 0x37 and 0x27 with 0x36; for
  // 0x25 the middle two give 0x16 with 0x37 and 0x17 with 0x36; for 0x35 the last two give 0x26
  // with 0x17 and 0x27 with 0x16.
  return {{{at(0x11), at(0x22)},
           {at(0x12), at(0x21)},
           {at(-0x0F), at(0x12)},
           {at(-0x0E), at(0x11)},
           {at(-0x0F), at(-0x1E)},
           {at(-0x0E), at(-0x1F)}}};
}

bool in_shifted_pair(unsigned char mah, const std::function<short(unsigned char)>& counter) {
  // The tile must be the lowest rank of the three, since both partners lie one and two ranks above
  // it. A caller therefore has to try each tile that could be the lowest.
  if (counter(mah) <= 0) return false;
  const SHIFTED_PAIRS pairs = shifted_pairs(mah);
  return std::any_of(pairs.begin(), pairs.end(), [&counter](const auto& pair) {
    return counter(pair.first) > 0 && counter(pair.second) > 0;
  });
}

bool is_concealed_hand(CMahFan& mf, short seat) {
  // KIND_CKONG is not in this list, so by its kind it does not open the hand; the size test below
  // still has to hold.
  const bool laid_open =
      melds_of_kinds(mf, {TCOMB::KIND_CHOW, TCOMB::KIND_PUNG, TCOMB::KIND_MKONG, TCOMB::KIND_TKONG}) > 0;
  CMahData* md = mf.getmd();
  if (laid_open || md == nullptr) return false;
  MAHS hand;
  md->get_hu_stands(seat, hand);
  return hand.size() == 14;
}

bool has_kind(const COMBS& melds, std::initializer_list<unsigned char> kinds) {
  return std::any_of(melds.begin(), melds.end(), [&](const TCOMB& comb) {
    return std::find(kinds.begin(), kinds.end(), comb.kind) != kinds.end();
  });
}

bool has_mixed_pair(CMahFan& mf) {
  COMBS melds;
  mf.getcombs(melds);
  return std::any_of(melds.begin(), melds.end(), [](const TCOMB& comb) {
    // Compares mahs, where the other scans read valmahs. The size of 2 picks out the pair without
    // looking at its kind.
    return comb.mahs.size() == 2 && comb.mahs[0] != comb.mahs[1];
  });
}

}  // namespace fanrules
