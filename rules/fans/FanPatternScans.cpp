/*
 * Tests tile patterns by asking the engine's counters at offsets from a tile, by walking the melds
 * or the winning hand, or by running other evaluators on the same engine. ChowLists carries the
 * state: it copies the engine's melds on entry, commit writes a new split of fixed and unfixed
 * melds and copies again, and restore writes the copies back. Evaluators run in between work on
 * the same engine lists, so what they move stays there until restore.
 */
#include "rules/fans/FanPatternScans.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/TACTIONDATA.h"

#include <algorithm>

namespace fanrules {

bool is_pung_or_kong(const TCOMB& comb) { return fanrules::is_pung_kind(comb.kind); }

bool is_chow(const TCOMB& comb) { return fanrules::is_chow_kind(comb.kind); }

unsigned char first_tile(const TCOMB& comb) {
  return comb.valmahs.empty() ? 0 : comb.valmahs.front();
}

COMBS melds(CMahFan& mf) {
  COMBS combs;
  mf.getcombs(combs);
  return combs;
}

MAHS winning_hand(CMahFan& mf, short seat) {
  MAHS hand;
  // Without table data the hand stays empty, and scans over it find nothing.
  if (mf.getmd() != nullptr) mf.getmd()->get_hu_stands(seat, hand);
  return hand;
}

bool some_hand_tile(CMahFan& mf, short seat, const TILE_TEST& test) {
  const MAHS hand = winning_hand(mf, seat);
  return std::any_of(hand.begin(), hand.end(), test);
}

short count_pung_or_kong(CMahFan& mf) {
  const COMBS combs = melds(mf);
  return static_cast<short>(std::count_if(combs.begin(), combs.end(), is_pung_or_kong));
}

bool chow_holds(CMahFan& mf, unsigned char mah) {
  // A chow is counted under its lowest tile, so one that holds 0x15 starts at 0x15, 0x14 or 0x13.
  return mf.get_chow_cnt(mah) > 0 || mf.get_chow_cnt(static_cast<unsigned char>(mah - 1)) > 0 ||
         mf.get_chow_cnt(static_cast<unsigned char>(mah - 2)) > 0;
}

unsigned char latest_step(CMahFan& mf) {
  return mf.getmd() == nullptr ? 0 : mf.getmd()->getstate(0);
}

bool contains_each(const MAHS& tiles, std::initializer_list<unsigned char> wanted) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&tiles](unsigned char mah) { return CMahBaseFunc::is_sub_mah(tiles, mah); });
}

MAHS chow_tiles(CMahFan& mf) {
  MAHS tiles;
  for (const TCOMB& comb : melds(mf)) {
    if (is_chow(comb)) CMahBaseFunc::addmahs(tiles, comb.valmahs);
  }
  return tiles;
}

namespace {

template <class Count>
bool counted_at(unsigned char mah, std::initializer_list<int> steps, Count count) {
  return std::all_of(steps.begin(), steps.end(), [mah, &count](int step) {
    // Only the listed steps are asked, so step 0 must be given for the tile itself to count.
    // end_pungs passes 0 and 8, which for 0x11 asks about 0x11 and 0x19.
    return count(static_cast<unsigned char>(mah + step)) > 0;
  });
}

}  // namespace

bool chows_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps) {
  return counted_at(mah, steps, [&mf](unsigned char t) { return mf.get_chow_cnt(t); });
}

bool pungs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps) {
  return counted_at(mah, steps, [&mf](unsigned char t) { return mf.get_pung_cnt(t); });
}

bool kongs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps) {
  return counted_at(mah, steps, [&mf](unsigned char t) { return mf.get_kong_cnt(t); });
}

bool pungs_or_kongs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps) {
  return pungs_at(mf, mah, steps) || kongs_at(mf, mah, steps);
}

bool twin_chows(CMahFan& mf, unsigned char mah) { return mf.get_chow_cnt(mah) > 1; }

bool pung_with_chow(CMahFan& mf, unsigned char mah) {
  return mf.get_pung_cnt(mah) > 0 && chow_holds(mf, mah);
}

bool pair_with_chows(CMahFan& mf, unsigned char mah) {
  if (mf.get_dbl_cnt(mah) <= 0) return false;
  const short here = mf.get_chow_cnt(mah);
  // One chow has to start on the tile itself; the second may start there too, or one or two ranks
  // lower. With chows at 0x15 and 0x14, a pair of 0x15 passes by the second branch.
  return here > 1 || (here > 0 && (mf.get_chow_cnt(static_cast<unsigned char>(mah - 1)) > 0 ||
                                   mf.get_chow_cnt(static_cast<unsigned char>(mah - 2)) > 0));
}

bool four_of_tile(CMahFan& mf, unsigned char mah) {
  return pung_with_chow(mf, mah) || mf.get_dbl_cnt(mah) > 1;
}

bool end_pungs(CMahFan& mf, unsigned char mah) {
  return mf.getmr()->isyao(mah) && pungs_or_kongs_at(mf, mah, {0, 8});
}

bool brought_wind(CMahFan& mf) {
  // Needs an engine with table data, unlike latest_step, which answers 0 without it.
  CMahData& md = *mf.getmd();
  switch (md.getstate(0)) {
    case TACTIONDATA::STATE_PLAYED:
      return mf.getmr()->isfeng(md.get_just_played());
    case TACTIONDATA::STATE_TOOK:
      return mf.getmr()->isfeng(md.get_just_took());
    default:
      return true;
  }
}

bool every_meld_ends(CMahFan& mf, const TILE_TEST& pair_test, const TILE_TEST& meld_test) {
  const COMBS combs = melds(mf);
  return std::none_of(combs.begin(), combs.end(), is_pung_or_kong) &&
         std::all_of(combs.begin(), combs.end(), [&](const TCOMB& comb) {
           if (comb.kind == TCOMB::KIND_PAIR && !pair_test(first_tile(comb))) return false;
           // Lets through a pair that has passed its own test and any other short meld, and keeps
           // begin() + 3 within the tiles below.
           if (comb.valmahs.size() < 3) return true;
           return std::any_of(comb.valmahs.begin(), comb.valmahs.begin() + 3, meld_test);
         });
}

int fives_in_chows(CMahFan& mf, short seat, int limit) {
  int count = 0;
  for (const unsigned char mah : winning_hand(mf, seat)) {
    // Counting ends at limit + 1, enough to show that the limit was passed: with limit 2 and four
    // such tiles the answer is 3.
    if ((mah == 0x15 || mah == 0x25 || mah == 0x35) && chow_holds(mf, mah) && ++count > limit)
      break;
  }
  return count;
}

bool rank_runs_through(CMahFan& mf) {
  const COMBS combs = melds(mf);
  if (std::any_of(combs.begin(), combs.end(), is_pung_or_kong)) return false;
  CMahRule& mr = *mf.getmr();
  std::array<int, 16> ranks{};
  for (const unsigned char mah : meld_tiles(mf)) {
    if (mr.iszi(mah)) return false;
    // The low four bits are the rank, so 0x14, 0x24 and 0x34 share slot 4, and 16 slots cover
    // every possible index.
    if (mr.isxu(mah)) ++ranks[mah & 0x0F];
  }
  // A chow holds a rank once at most, so with four chows and a pair a count of 6 needs the rank in
  // all four chows and in the pair.
  return std::any_of(ranks.begin(), ranks.end(), [](int n) { return n > 5; });
}

int held_times(CMahFan& mf, short seat, unsigned char mah) {
  const MAHS hand = winning_hand(mf, seat);
  return static_cast<int>(std::count(hand.begin(), hand.end(), mah));
}

ChowLists::ChowLists(CMahFan& mf) : mf(mf) { take(); }

void ChowLists::take() {
  mf.getcombs(all);
  mf.getfixes(fixed);
  mf.getunfixes(unfixed);
}

short ChowLists::fixed_count(unsigned char mah) {
  return fixed.empty() ? 0 : mf.get_chow_cnt(fixed, mah);
}

// Counts in the working copy, so the answer stays the same while an evaluator has moved melds in
// the engine.
short ChowLists::unfixed_count(unsigned char mah) { return mf.get_chow_cnt(unfixed, mah); }

COMBS ChowLists::chows_of(unsigned char mah) {
  COMBS out;
  // Asks the engine and not the copies, so melds moved by an evaluator affect the answer until
  // restore.
  mf.get_chowcombs(out, mah);
  return out;
}

COMBS ChowLists::first_chow_of(unsigned char mah) {
  COMBS out;
  mf.get_chowcombs(out, mah, 0);
  return out;
}

void ChowLists::commit(const COMBS& moved) {
  // Nothing moved is no commit: a scan restarted on it would never end.
  if (moved.empty()) return;
  // The fixed list grows first, because taking it away from all then leaves the melds still
  // unfixed. With 5 melds and 1 fixed, moving 2 leaves 3 fixed and 2 unfixed. At this point all is
  // cut down and unfixed is out of date, so take must follow both setters.
  CMahBaseFunc::addcombs(fixed, moved);
  CMahBaseFunc::delcombs(all, fixed);
  mf.setunfixes(all);
  mf.setfixes(fixed);
  take();
  // A change in this count tells scan that its list was replaced.
  ++commits;
}

void ChowLists::restore() {
  mf.setfixes(fixed);
  mf.setunfixes(unfixed);
}

void ChowLists::scan(const std::function<bool(const TCOMB&)>& visit) {
  std::size_t i = 0;
  while (i < unfixed.size()) {
    const int before = commits;
    // The visit may commit, which replaces the list under the position.
    const TCOMB comb = unfixed[i];
    if (!visit(comb)) return;
    if (commits == before) {
      ++i;
    } else if (unfixed.size() < 2) {
      return;
    } else {
      // Each commit shortens the unfixed list, so the restarts come to an end.
      i = 0;
    }
  }
}

bool ChowLists::straight_pair_prefix(short seat, bool trial) {
  if (unfixed.size() == 2) {
    // Every meld is made unfixed, so the two fans can also use those already fixed. The second fan
    // runs on whatever the first left, with no reset between them, and a count other than 1 from
    // either one fails.
    mf.setfixes({});
    mf.setunfixes(all);
    if (run<_IsFanTypeQingLong>(mf, seat, trial) == 1 &&
        run<_IsFanTypeYiBanGao>(mf, seat, trial) == 1)
      return true;
  }
  // Reached after a failed try, and also when there were not exactly two unfixed melds; the engine
  // ends with the lists held here.
  restore();
  return false;
}

bool is_free_chow(ChowLists& lists, const TCOMB& comb) {
  // The count comes from the current copies, so a chow that a commit has fixed no longer passes
  // unless an equal one is still unfixed.
  return comb.valmahs.size() == 3 && is_chow(comb) && lists.unfixed_count(first_tile(comb)) > 0;
}

bool sole_winning_tile(CMahFan& mf, unsigned char& mah) {
  MAHS winning;
  mf.getmd()->get_hu_danfang(mf.getseat(), winning);
  // No winning tile and several both answer false, and mah then keeps its old value.
  if (winning.size() != 1) return false;
  mah = winning.front();
  return true;
}

unsigned char first_winning_tile(CMahFan& mf) {
  MAHS winning;
  mf.getmd()->get_hu_danfang(mf.getseat(), winning);
  return winning.empty() ? 0 : winning.front();
}

}  // namespace fanrules
