#pragma once
// One place of the wall ring and the tile lying there.

struct TWALLMAH {
  short place = 0;
  unsigned char mah = 0;
};
