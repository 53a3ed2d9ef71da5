#pragma once
// One reading of a hand: its hand type and its groups in the order found.

#include "rules/TCOMB.h"

#include <vector>

struct TSEPHAND {
  short type = 0;  // hand type 1-8, 0 for none
  COMBS combs;

  void reset();
};

typedef std::vector<TSEPHAND> SEPHANDS;
