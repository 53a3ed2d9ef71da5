#pragma once
// One order of a several-orders card fly: the cards, the widget they fly
// to and the value reported back when the fly ends.

#include <string>
#include <vector>

struct TFLY {
  std::vector<unsigned char> cards;
  std::string key;
  int value = 0;
};
