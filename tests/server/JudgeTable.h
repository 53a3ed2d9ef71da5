#pragma once
// One judge of this ruleset on a table that a test lays out (RulesTable,
// over the judge's own table data, rule object and fan engine), with the
// judge's own preparation of a hand.
//
//   JudgeTable t;
//   t.seat(0, "17'17'18", "33'33'33.33.2.2");
//   t.turn("2", 2, 2, 0x11);      // seat 2 discarded 0x11, seat 3 to play
//   EXPECT_EQ(t.judge->judgepung(0), RES_OK);

#include "server/CSMahJudgeEx.h"
#include "tests/rules/RulesTable.h"

#include <string>

class JudgeTable : public RulesTable {
 public:
  // The jokers as "jokers;instds" (";" for none).
  explicit JudgeTable(const std::string& jokers = "83;83");
  ~JudgeTable();

  // Opens a place with this tile, as the deal does, and lets the judge set
  // up the jokers and the groups from the opened places.
  TJOKERDATA open_joker(unsigned char mah);
  TJOKERDATA setup_jokers();

  // The whole preparation of a hand, in the logic's order: start, dice,
  // break, deal, opened place, jokers and their groups, the first powers.
  void deal();

  CSMahJudgeEx* judge = nullptr;

 private:
  JudgeTable(CSMahJudgeEx* judge, const std::string& jokers);
};
