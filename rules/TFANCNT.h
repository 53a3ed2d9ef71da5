#pragma once
// One fan found in a winning hand.

struct TFANCNT {
  int id = 0;       // the fan id
  short count = 0;  // how many times the fan applies
};
