#pragma once
// One tile as the client's views show it.

#include <vector>

struct TMAH_C {
  signed char mah = 0;      // face value: a tile byte, or the tile-face table's "MV_BACK"
  signed char choose = 0;   // raised in the hand
  signed char disable = 0;  // darkened and not touchable
  signed char joker = 0;    // 0 no mark, 1-9 the frame of the joker mark, 100 animated
  std::vector<unsigned char> extra;  // kept on the client side; never carried by a record
};

typedef std::vector<TMAH_C> TMAHS_C;
