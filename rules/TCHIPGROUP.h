#pragma once
// One dice throw.

#include <vector>

struct TCHIPGROUP {
  std::vector<unsigned char> chips;  // the dice values, 1 to 6, in throwing order
  short chip_seat = 0;               // the throwing seat
};
