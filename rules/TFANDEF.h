#pragma once
// One fan of a fan table: its id, the name shown to players and its points.

#include <string>

struct TFANDEF {
  int id = 0;
  std::string name;  // UTF-8
  int point = 0;
};
