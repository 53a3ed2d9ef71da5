#pragma once
// One meld as the client's views show it: the view form of TCOMB.

#include "client/TMAH_C.h"

struct TCOMB_C {
  TMAHS_C mahs;      // every tile of the meld
  TMAHS_C mahsCopy;  // equal to mahs wherever the UI-event protocol builds one
  TMAHS_C outMahs;   // the tiles that came from outside the hand
  short from = 0;    // the local seat the meld was claimed from
  unsigned char kind = 0;  // 1 chow, 2 pung, 3 kong on a discard, 4 concealed, 5 added
};

typedef std::vector<TCOMB_C> TCOMBS_C;
