#pragma once
// Tiles of a table in the middle of a hand, on the shipped tile faces: rows
// of face values, backs, a claimed meld and a wall side with gaps. For the
// snapshot tests and the frame benchmark; no test framework needed.

#include "client/TCOMB_C.h"
#include "client/TMAH_C.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace midhand {

inline constexpr signed char kBack = 0x72;  // "MV_BACK" of the shipped faces

// A row of tiles with these face values, none chosen.
inline TMAHS_C Tiles(const std::vector<int>& values) {
  TMAHS_C tiles;
  for (int v : values) {
    TMAH_C t;
    t.mah = static_cast<signed char>(v);
    tiles.push_back(t);
  }
  return tiles;
}

inline TMAHS_C Backs(std::size_t count) { return TMAHS_C(count, Tiles({kBack})[0]); }

// A meld of this kind claimed from a seat, its claimed tile shown apart.
inline TCOMB_C Meld(unsigned char kind, std::initializer_list<int> values, int claimed, short from) {
  TCOMB_C meld;
  meld.mahs = Tiles(values);
  meld.mahsCopy = meld.mahs;
  meld.outMahs = Tiles({claimed});
  meld.from = from;
  meld.kind = kind;
  return meld;
}

// Seventeen stacks of two: the first two drawn from, a gap of one stack in
// the middle, and the last stack's upper tile taken.
inline TMAHS_C WallWithGaps() {
  TMAHS_C places = Backs(34);
  for (int i : {0, 1, 2, 3, 16, 17, 33}) places[static_cast<std::size_t>(i)].mah = 0;
  return places;
}

}  // namespace midhand
