#pragma once
// The jokers of a game and the tiles that stand in for the joker's own face.

#include "rules/MahTile.h"

struct TJOKERDATA {
  MAHS jokers;  // tile values that are wild in this game
  MAHS instds;  // tiles counted as the first joker value
};
