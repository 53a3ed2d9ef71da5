/*
 * Sorts tiles into classes and tallies them, as bit marks or as five-slot counts, for fans that
 * compare suits and honours. Some scans read the engine's melds; two walk the seat's winning hand
 * by position and ask the engine's counters about the tile found there. The rule object decides
 * the class of a tile, so the engine must have one.
 */
#include "rules/fans/FanClassScans.h"

#include "rules/CMahData.h"
#include "rules/fans/FanPatternScans.h"
#include "rules/CMahRule.h"

#include <algorithm>
#include <bit>

namespace fanrules {

unsigned class_mark(CMahRule& mr, unsigned char mah) {
  if (mr.iswan(mah)) return MARK_WAN;
  if (mr.istiao(mah)) return MARK_TIAO;
  if (mr.istong(mah)) return MARK_TONG;
  if (mr.iszi(mah)) return MARK_ZI;
  return 0;
}

unsigned first_marks(CMahFan& mf, unsigned wanted) {
  CMahRule& mr = *mf.getmr();
  COMBS melds;
  mf.getcombs(melds);
  unsigned marks = 0;
  for (const TCOMB& comb : melds) {
    for (const unsigned char mah : comb.valmahs) {
      // The mask drops classes outside wanted before the test, and the break lets one meld mark at
      // most one class.
      const unsigned mark = class_mark(mr, mah) & wanted;
      if (mark != 0) {
        marks |= mark;
        break;
      }
    }
  }
  return marks;
}

// Honours are masked off first: marks 0xB (characters, bamboos, honours) give 2.
int suits_marked(unsigned marks) { return std::popcount(marks & MARK_SUITS); }

unsigned char suited_mah(unsigned char suit, unsigned char rank) {
  return static_cast<unsigned char>((suit << 4) | rank);
}

int tile_class(CMahRule& mr, unsigned char mah) {
  if (mr.iswan(mah)) return 0;
  if (mr.istiao(mah)) return 1;
  if (mr.istong(mah)) return 2;
  if (mr.isfeng(mah)) return 3;
  if (mr.isjian(mah)) return 4;
  return -1;
}

bool any_above(const CLASS_COUNTS& counts, int threshold) {
  return std::any_of(counts.begin(), counts.end(), [threshold](int n) { return n > threshold; });
}

bool any_equal(const CLASS_COUNTS& counts, int value) {
  return std::find(counts.begin(), counts.end(), value) != counts.end();
}

CLASS_COUNTS chow_suits(CMahFan& mf) {
  CLASS_COUNTS counts{};
  for (const TCOMB& comb : melds(mf)) {
    const int cls = tile_class(*mf.getmr(), first_tile(comb));
    // The range test keeps -1 from being used as an index and leaves slots 3 and 4 at 0.
    if (is_chow(comb) && cls >= 0 && cls < 3) ++counts[cls];
  }
  return counts;
}

CLASS_COUNTS pung_classes(CMahFan& mf) {
  CLASS_COUNTS counts{};
  for (const TCOMB& comb : melds(mf)) {
    for (const unsigned char mah : comb.valmahs) {
      const int cls = tile_class(*mf.getmr(), mah);
      // The counters are asked about the tile, not about this meld, so a chow 3-4-5 beside a pung
      // of 3 is counted as well.
      if (cls >= 0 && (mf.get_pung_cnt(mah) >= 1 || mf.get_kong_cnt(mah) > 0)) {
        ++counts[cls];
        break;
      }
    }
  }
  return counts;
}

CLASS_COUNTS every_third_chow_classes(CMahFan& mf, short seat) {
  CLASS_COUNTS counts{};
  const MAHS hand = winning_hand(mf, seat);
  // Looks at positions 0, 3, 6, 9 and 12 of a 14-tile hand, whatever stands there, so the result
  // depends on the hand's order.
  for (std::size_t i = 0; i < hand.size(); i += 3) {
    const int cls = tile_class(*mf.getmr(), hand[i]);
    if (cls >= 0 && mf.get_chow_cnt(hand[i]) > 0) ++counts[cls];
  }
  return counts;
}

CLASS_COUNTS walk_pung_classes(CMahFan& mf, short seat) {
  CLASS_COUNTS counts{};
  const MAHS hand = winning_hand(mf, seat);
  std::size_t i = 0;
  while (i < hand.size()) {
    const unsigned char mah = hand[i];
    const int cls = tile_class(*mf.getmr(), mah);
    std::size_t step = 1;
    if (cls >= 0 && mf.get_pung_cnt(mah) > 0) {
      step = 3;
    } else if (cls >= 0 && mf.get_kong_cnt(mah) > 0) {
      step = 4;
    }
    // A step above 1 doubles as the sign that a pung or kong was found, which also means cls is a
    // valid index.
    if (step > 1) ++counts[cls];
    i += step;
  }
  return counts;
}

bool same_rank_others(CMahRule& mr, unsigned char mah, unsigned char (&others)[2]) {
  int own = 0;
  if (mr.iswan(mah)) {
    own = 0;
  } else if (mr.istiao(mah)) {
    own = 1;
  } else if (mr.istong(mah)) {
    own = 2;
  } else {
    return false;
  }
  // Ranks of the other suits, lowest suit first: characters 0x1r,
  // bamboos 0x2r, dots 0x3r.
  int n = 0;
  for (int suit = 0; suit < 3; ++suit) {
    // For 0x25 own is 1, so suit 0 gives 0x15 and suit 2 gives 0x35.
    if (suit != own) others[n++] = static_cast<unsigned char>(mah + 0x10 * (suit - own));
  }
  return true;
}

}  // namespace fanrules
