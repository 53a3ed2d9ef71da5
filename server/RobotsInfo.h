#pragma once
// The twelve identities of the single-player table's players and their
// statistics in the settings store: entry i has the number id 1000 + i and
// is stored under "RobotsInfo_<number id>" as
// "number#score#wins#losses#draws#escapes#sex#nickname" in UTF-8 (the
// nickname is GB2312 in memory).

#include "server/CPlayer.h"

#include <string>

class RobotsInfo {
 public:
  static constexpr int COUNT = 12;
  static constexpr unsigned int FIRST_NUMBER_ID = 1000;

  RobotsInfo() = delete;

  // The entry's nickname in UTF-8.
  static const char* Name(int index);
  // The player's statistics text, in GB as the player holds it.
  static std::string Format(const CPlayer& player);
  // Stores the player's statistics under his number id.
  static void Store(const CPlayer& player);
  // Fills the player from entry index: the stored text when there is one,
  // else the first-run defaults, which are stored at once.
  static void Load(int index, CPlayer& player);

 private:
  static std::string Key(unsigned int numberID);
  static void SetDefaults(int index, CPlayer& player, bool drawSex);
};
