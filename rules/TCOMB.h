#pragma once
// One meld at the table or one group of a hand decomposition.

#include "rules/MahTile.h"

#include <vector>

struct TCOMB {
  // Kinds of a meld or group.
  enum : unsigned char {
    KIND_NONE = 0,
    KIND_CHOW = 1,        // chow claimed or declared at the table
    KIND_PUNG = 2,
    KIND_MKONG = 3,       // kong made with a discard
    KIND_CKONG = 4,       // concealed kong
    KIND_TKONG = 5,       // kong added to an exposed pung
    KIND_SEP_CHOW = 6,    // chow group of a decomposition
    KIND_SEP_PUNG = 7,    // pung group of a decomposition
    KIND_LKONG = 8,       // built by no rule: counted apart, and stacked by the meld view
    KIND_PAIR = 9,
    KIND_JOKER3 = 10,     // three jokers standing together
    KIND_JOKER2 = 11,     // two jokers standing together as a pair
    KIND_SPECIAL = 12,    // a whole special hand, or one knitted group
    KIND_SINGLE = 13,     // the odd tile of a pairs-plus-one hand
  };

  MAHS mahs;     // tiles as they lie in the hand, jokers included
  MAHS valmahs;  // tiles as they count (a joker replaced by what it stands for)
  MAHS outmahs;  // tiles that came from outside the hand
  short seat = -1;          // seat the outside tile came from, -1 for none
  unsigned char kind = KIND_NONE;

  TCOMB() = default;
  TCOMB(const TCOMB&) = default;
  TCOMB& operator=(const TCOMB&) = default;
  TCOMB(TCOMB&&) noexcept = default;
  TCOMB& operator=(TCOMB&&) noexcept = default;

  void reset();

  // Equal seat and kind, the same mahs and outmahs in the same order, and
  // valmahs of the same length: what a joker stands for does not make two
  // melds different.
  bool operator==(const TCOMB& other) const;
};

typedef std::vector<TCOMB> COMBS;
