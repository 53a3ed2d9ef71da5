#pragma once
// A sort order for a hand: the position of every shown card in the new
// order, and the suit id of every card child.

#include <vector>

struct TSORTUPCARDDATA {
  std::vector<unsigned char> vctOrder;
  std::vector<unsigned char> vctSuits;
};
