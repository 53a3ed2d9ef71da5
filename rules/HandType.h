#pragma once
// The hand types (separation types) a winning hand can be read as. The
// table data lists the types its win tests try; a decomposition carries
// the type it was read as.

enum HandType : short {
  HAND_3N2 = 1,         // one pair and groups of three (the standard hand)
  HAND_2N = 2,          // pairs only (seven pairs), 14 tiles
  HAND_2N1 = 3,         // pairs and one single tile, 17 tiles
  HAND_BUDA = 4,        // not-touching hand tested on counts, 14 or 17 tiles
  HAND_BUKAO = 5,       // knitted not-touching hand, 14 or 17 tiles
  HAND_ZUHELONG = 6,    // one knitted nine-tile group, then a standard hand
  HAND_CAISHENHUI = 7,  // joker hand: at least the table's least joker count
  HAND_13YAO = 8,       // thirteen orphans tested on counts, 14 tiles
};
