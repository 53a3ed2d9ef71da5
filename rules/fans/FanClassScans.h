#pragma once
// Scans of the tile classes that many fan evaluators share, written once:
// the class marks of the melds, the counts per class over the melds and
// over walks of the winning hand, the suited tiles and the same rank in the
// other suits.

#include "rules/CMahFan.h"

#include <array>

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

// Marks per class: characters, bamboos, dots, winds, dragons.
typedef std::array<int, 5> CLASS_COUNTS;

// 0-2 for the suits, 3 winds, 4 dragons, -1 for none of the five.
int tile_class(CMahRule& mr, unsigned char mah);
bool any_above(const CLASS_COUNTS& counts, int threshold);
bool any_equal(const CLASS_COUNTS& counts, int value);
// The chows whose first tile is suited, per suit.
CLASS_COUNTS chow_suits(CMahFan& mf);
// Each meld once, under the class of its first tile with a pung or kong.
CLASS_COUNTS pung_classes(CMahFan& mf);
// Every third tile of the winning hand that starts a chow, per class.
CLASS_COUNTS every_third_chow_classes(CMahFan& mf, short seat);
// A pung's tile moves the walk 3 places on, a kong's 4, any other 1.
CLASS_COUNTS walk_pung_classes(CMahFan& mf, short seat);

// The chows of the same rank in the two other suits, in the order
// characters, bamboos, dots leave them; false for a tile of no suit.
bool same_rank_others(CMahRule& mr, unsigned char mah, unsigned char (&others)[2]);

}  // namespace fanrules
