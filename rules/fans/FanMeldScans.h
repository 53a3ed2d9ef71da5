#pragma once
// Scans over the melds and the winning hand that many fan evaluators share,
// written once. The melds are the engine's getcombs (fixed, then unfixed);
// their tiles are those of valmahs, and a meld's first tile is the first of
// them.

#include "rules/CMahFan.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class CMahRule;

namespace fanrules {

typedef std::function<bool(const TCOMB&)> MELD_TEST;
typedef std::function<bool(unsigned char)> TILE_TEST;
typedef std::array<std::pair<unsigned char, unsigned char>, 6> SHIFTED_PAIRS;

// Kinds 2, 3, 4, 5 and 7: the pung and kong kinds.
bool is_pung_kind(unsigned char kind);
// Kinds 1 and 6.
bool is_chow_kind(unsigned char kind);
// Kinds 3, 4 and 5.
bool is_kong_kind(unsigned char kind);

// Melds of kind 4 or 7.
short concealed_pungs(CMahFan& mf);
// Melds of a kind from the list.
short melds_of_kinds(CMahFan& mf, std::initializer_list<unsigned char> kinds);

// The rank 1 to 9 of a number-suit tile by the rule object's rank tests; 0
// for any other tile.
int xu_rank(CMahRule& mr, unsigned char mah);

// Every tile of every meld, meld by meld.
MAHS meld_tiles(CMahFan& mf);
// The first tile of each meld of a pung or kong kind.
MAHS pung_firsts(CMahFan& mf);
// How many melds of a pung or kong kind have a first tile that passes.
short pungs_led_by(CMahFan& mf, const TILE_TEST& test);
// How many melds pass the test.
short count_melds(CMahFan& mf, const MELD_TEST& test);
// Does every meld pass (true for no meld)?
bool every_meld(CMahFan& mf, const MELD_TEST& test);
// Does every tile of every meld pass (true for no tile)?
bool every_tile(CMahFan& mf, const TILE_TEST& test);
// Is every tile of every meld one of these?
bool tiles_among(CMahFan& mf, std::initializer_list<unsigned char> mahs);
// Some tile of some meld that the meld test passes satisfies the tile test:
// the melds in order, each tile of a meld in order; the first success
// decides.
bool some_meld_tile(CMahFan& mf, const MELD_TEST& meld, const TILE_TEST& test);
// The same over every meld.
bool some_meld_tile(CMahFan& mf, const TILE_TEST& test);

// Every tile of every meld is a number tile of a rank from lo to hi.
bool ranks_between(CMahFan& mf, int lo, int hi);
// Every meld's first tile is a number tile, and ranks_between.
bool numbers_between(CMahFan& mf, int lo, int hi);

// A pung or a kong of the tile is among the melds.
bool has_pung_or_kong(CMahFan& mf, unsigned char mah);
// Some meld's first tile is this one, and it has a pung or a kong.
bool leads_pung(CMahFan& mf, unsigned char mah);
// The pung count of the tile, or its kong count where it has no pung.
short pung_else_kong(CMahFan& mf, unsigned char mah);

// Does every tile mah + step (on the byte) pass the test?
bool runs_with(unsigned char mah, std::initializer_list<int> steps, const TILE_TEST& test);
// Five melds in all, and over the n tiles from first on: the pair counts
// sum to pairs and the pung-else-kong counts to pungs.
bool pairs_and_pungs(CMahFan& mf, unsigned char first, int n, short pairs, short pungs);

// The six pairs of tiles shifted by one and two ranks into the other two
// suits, in the order they are tried. The arithmetic is on the tile byte,
// so that a pair leaving the tile set names codes no meld holds.
SHIFTED_PAIRS shifted_pairs(unsigned char mah);
// Does the counter exceed 0 for t and both tiles of one shifted pair?
bool in_shifted_pair(unsigned char mah, const std::function<short(unsigned char)>& counter);

// The seat's hand is concealed: no meld of kind 1, 2, 3 or 5 and a winning
// hand of 14 tiles. Whether the win came on a discard or a draw is the
// caller's question.
bool is_concealed_hand(CMahFan& mf, short seat);

// Some meld is of one of the kinds.
bool has_kind(const COMBS& melds, std::initializer_list<unsigned char> kinds);
// Every tile of every meld's valmahs passes; false when the melds hold no
// tile at all.
template <class Pred>
bool every_tile(const COMBS& melds, Pred pass) {
  bool any = false;
  for (const TCOMB& comb : melds) {
    for (const unsigned char mah : comb.valmahs) {
      if (!pass(mah)) return false;
      any = true;
    }
  }
  return any;
}

// Some meld holds two tiles in mahs that differ: a joker in a pair.
bool has_mixed_pair(CMahFan& mf);

}  // namespace fanrules
