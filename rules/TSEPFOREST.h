#pragma once
// Every decomposition tree of one hand type. Copies are deep.

#include "rules/TSEPTREE.h"

#include <vector>

struct TSEPFOREST {
  short type = 0;
  SEPTREES trees;

  void reset();
};

typedef std::vector<TSEPFOREST> SEPFORESTS;
