#pragma once
// One all-four-visible hint: the tile whose fourth copy has become
// visible, and where it lies. The layout is the one the set-already-4
// UI event copies from (bytes 2, 4-5, 6-7, 8).

struct ALREADY4DATA {
  short local = 0;         // local seat of the view that shows the tile
  unsigned char area = 0;  // 0 the seat's player view (its melds), 1 its discards
  short position = 0;      // index in the meld's first list, or among the discards
  short comb = 0;          // area 0: index of the meld among the seat's melds
  unsigned char mah = 0;   // the tile
};
