#pragma once
// Scans of the tile classes (marks, suits) over the melds and the winning
// tiles that several evaluators of the regional fans (jokers, flowers,
// special hands) share, written once.

#include "rules/CMahFan.h"

#include <initializer_list>

class CMahRule;

namespace fanrules {

// The classes a tile can mark: the three suits and the honours.
enum : unsigned {
  MARK_WAN = 0x1,
  MARK_TIAO = 0x2,
  MARK_TONG = 0x4,
  MARK_SUITS = MARK_WAN | MARK_TIAO | MARK_TONG,
  MARK_ZI = 0x8,
};

// The class of a tile as a mark, 0 for a tile of none of them.
unsigned class_mark(CMahRule& mr, unsigned char mah);
// Each meld marks the class of the first tile of its valmahs whose mark is
// among wanted; tiles of other classes are passed over.
unsigned first_marks(CMahFan& mf, unsigned wanted);
// How many of the three suits the marks hold.
int suits_marked(unsigned marks);

// The tile of a suit (1 characters, 2 bamboos, 3 dots) and rank.
unsigned char suited_mah(unsigned char suit, unsigned char rank);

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

// The seat's winning tiles are exactly one tile, answered in mah.
bool sole_winning_tile(CMahFan& mf, unsigned char& mah);
// The first of the seat's winning tiles, or 0 for none.
unsigned char first_winning_tile(CMahFan& mf);

}  // namespace fanrules
