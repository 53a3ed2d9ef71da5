#pragma once
// One judge of this ruleset on a table that a test lays out: hands, melds,
// the held-apart tile, the wall, the state list and the jokers, all in the
// foundation's text forms (tile codes in decimal joined by "'", melds as
// "mahs.outmahs.seat.kind" joined by ","). The configuration is the one
// the game logic gives the judge at start.
//
//   JudgeTable t;
//   t.seat(0, "17'17'18", "33'33'33.33.2.2");
//   t.turn("2", 2, 2, 0x11);      // seat 2 discarded 0x11, seat 3 to play
//   EXPECT_EQ(t.judge->judgepung(0), 0);

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "server/CSMahJudgeEx.h"

#include <string>

class JudgeTable {
 public:
  // The jokers as "jokers;instds" (";" for none).
  explicit JudgeTable(const std::string& jokers = "83;83");
  ~JudgeTable();
  JudgeTable(const JudgeTable&) = delete;
  JudgeTable& operator=(const JudgeTable&) = delete;

  // The seat's hand, melds and held-apart tile.
  void seat(short s, const std::string& hands, const std::string& combs = "",
            const std::string& danfang = "");
  // The state list (most recent first), the seat to play, the last
  // discarder and the last discarded tile (also the last drawn tile).
  void turn(const std::string& states, short who, short just_seat, unsigned char just);
  void wall(const std::string& mahs);
  // "jokers;instds"; the rule object's groups are made again for them.
  TJOKERDATA jokers(const std::string& data);
  // Opens a place with this tile, as the deal does, and lets the judge set
  // up the jokers and the groups from the opened places.
  TJOKERDATA open_joker(unsigned char mah);
  TJOKERDATA setup_jokers();

  // The whole preparation of a hand, in the logic's order: start, dice,
  // break, deal, opened place, jokers and their groups, the first powers.
  void deal();

  // Every field that an action may change, as one text.
  std::string snapshot();

  CSMahJudgeEx* judge = nullptr;
  CMahDataEx* md = nullptr;
  CMahRuleEx* mr = nullptr;
  CMahFanEx* mf = nullptr;
};
