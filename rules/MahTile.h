#pragma once
// The tile code: one unsigned byte, suit in the high four bits, rank in the
// low four. 0 is no tile. Which codes a game uses is decided by the rule
// object's tile set; these are the fixed points every layer agrees on.

#include <vector>

typedef std::vector<unsigned char> MAHS;

enum : unsigned char {
  MAH_NONE = 0x00,
  MAH_HIDDEN = 0x72,     // a tile whose face the viewer may not see
  MAH_JOKER_VAL = 0x76,  // the value under which a joker is counted
};

// Counting arrays indexed by the tile code have this many entries.
constexpr int MAH_COUNT_SIZE = 128;
