#pragma once
// One cell of a text list of the end panel.

#include <string>

struct TTextListItem {
  std::string column;  // the column key
  std::string text;
  std::string text2;   // a second text
  unsigned value = 0;
};
