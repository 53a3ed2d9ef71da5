#pragma once
// One node of a decomposition tree: a group, and the alternatives for the
// next group below it. A node without children ends a reading. Copies are
// deep.

#include "rules/TCOMB.h"

#include <vector>

struct TSEPTREE {
  TCOMB comb;
  std::vector<TSEPTREE> subs;

  void reset();
};

typedef std::vector<TSEPTREE> SEPTREES;
