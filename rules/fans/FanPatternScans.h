#pragma once
// Scans of the tile patterns that the fans of ids 119-177 and the
// chow-sharing fans share, written once: the tiles of the melds, "some
// tile t" of the melds or of the winning hand (the first success decides),
// the winning tiles, the runs of the evaluators themselves, and the
// working copies of the chow-sharing fans with their commit and their
// restarting scan.

#include "rules/CMahFan.h"
#include "rules/FanTypes.h"
#include "rules/fans/FanClassScans.h"
#include "rules/fans/FanMeldScans.h"

#include <array>
#include <functional>
#include <initializer_list>

class CMahRule;

namespace fanrules {

// Runs fan Fan as a local evaluator on the engine.
template <class Fan>
short run(CMahFan& mf, short seat, bool trial) {
  Fan fan;
  fan.init(&mf);
  return fan(seat, trial);
}

// Do the fans all apply? Run in order, each only while those before apply.
template <class... Fans>
bool all_apply(CMahFan& mf, short seat, bool trial) {
  return ((run<Fans>(mf, seat, trial) > 0) && ...);
}

// The An form of a pattern: its base fan on a concealed hand (as fan 102
// asks) won by a draw (as fan 116 asks).
template <class Base>
short concealed_self_drawn(CMahFan& mf, short seat, bool trial) {
  return run<Base>(mf, seat, trial) > 0 && fanrules::is_concealed_hand(mf, seat) &&
                 run<_IsFanTypeZiMo>(mf, seat, trial) > 0
             ? 1
             : 0;
}

// Kinds 2, 3, 4, 5 and 7.
bool is_pung_or_kong(const TCOMB& comb);
// Kinds 1 and 6.
bool is_chow(const TCOMB& comb);
// The first counted tile; 0, which no counter knows, for an empty meld.
unsigned char first_tile(const TCOMB& comb);

// The melds of the decomposition under test, fixed ones first.
COMBS melds(CMahFan& mf);
// The seat's standing tiles followed by the winning tile.
MAHS winning_hand(CMahFan& mf, short seat);
bool some_hand_tile(CMahFan& mf, short seat, const TILE_TEST& test);
short count_pung_or_kong(CMahFan& mf);
// Some chow of the decomposition holds the tile.
bool chow_holds(CMahFan& mf, unsigned char mah);
// The latest step of the table.
unsigned char latest_step(CMahFan& mf);

// Each tile is held at least once.
bool contains_each(const MAHS& tiles, std::initializer_list<unsigned char> wanted);
// The tiles of the chows (kinds 1 and 6).
MAHS chow_tiles(CMahFan& mf);
// Counts above 0 for the tile and each of its steps up (tile bytes, modulo
// 256).
bool chows_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps);
bool pungs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps);
bool kongs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps);
// Pungs, or else kongs, of the tile and each step up; the two not mixed.
bool pungs_or_kongs_at(CMahFan& mf, unsigned char mah, std::initializer_list<int> steps);
// The tile tests that fans take from the melds and from the winning hand:
// two chows of t; a pung of t and a chow holding it; a pair of t with two
// chows holding it; a pung and a chow, or two pairs, of t; pungs (or
// kongs) of a rank-1 tile and of the rank-9 tile of its suit.
bool twin_chows(CMahFan& mf, unsigned char mah);
bool pung_with_chow(CMahFan& mf, unsigned char mah);
bool pair_with_chows(CMahFan& mf, unsigned char mah);
bool four_of_tile(CMahFan& mf, unsigned char mah);
bool end_pungs(CMahFan& mf, unsigned char mah);
// The tile the latest step brought is a wind: the discard when it is 2,
// the draw when it is 3; any other step brings none and passes.
bool brought_wind(CMahFan& mf);
// No pung or kong; the first tile of every pair passes pair_test; every
// meld of three tiles or more holds one passing meld_test among its first
// three.
bool every_meld_ends(CMahFan& mf, const TILE_TEST& pair_test, const TILE_TEST& meld_test);
// Tiles of the winning hand that are a rank-5 suited tile held by a chow,
// counted until the count passes limit.
int fives_in_chows(CMahFan& mf, short seat, int limit);
// No pung or kong, no honour, and some rank held more than five times
// over the three suits.
bool rank_runs_through(CMahFan& mf);
// How many times the winning hand holds the tile.
int held_times(CMahFan& mf, short seat, unsigned char mah);

// The seat's winning tiles are exactly one tile, answered in mah.
bool sole_winning_tile(CMahFan& mf, unsigned char& mah);
// The first of the seat's winning tiles, or 0 for none.
unsigned char first_winning_tile(CMahFan& mf);

// The working copies of a chow-sharing fan: all melds, the fixed and the
// unfixed ones, taken from the engine on entry.
class ChowLists {
 public:
  explicit ChowLists(CMahFan& mf);

  // How many fixed / unfixed melds are the chow t.
  short fixed_count(unsigned char mah);
  short unfixed_count(unsigned char mah);
  // Every unfixed meld of the engine that is the chow t, or only the first.
  COMBS chows_of(unsigned char mah);
  COMBS first_chow_of(unsigned char mah);
  // Moves the melds (all from the unfixed list) to the end of the fixed
  // list in the engine, and takes the copies again.
  void commit(const COMBS& moved);
  // Puts the working copies of the fixed and unfixed melds back into the
  // engine, undoing what fans run since have moved.
  void restore();
  // Visits the unfixed melds by position; after a visit that committed,
  // begins again at the first one while two or more are left. A visit
  // answers false to stop the walk.
  void scan(const std::function<bool(const TCOMB&)>& visit);
  // The prefix of fans 110 and 111: true when the two free melds, taken
  // with the fixed ones, make both a pure straight and a pair of identical
  // chows; the engine then keeps what those fans left.
  bool straight_pair_prefix(short seat, bool trial);

  CMahFan& mf;
  COMBS all;
  COMBS fixed;
  COMBS unfixed;

 private:
  void take();
  int commits = 0;
};

// A meld of three tiles, of a chow kind, whose first tile starts a free
// chow.
bool is_free_chow(ChowLists& lists, const TCOMB& comb);

}  // namespace fanrules
