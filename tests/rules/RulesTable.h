#pragma once
// The rules engine of this ruleset on a table that a test lays out: hands,
// melds, the held-apart tile, the wall, the state list and the jokers, all
// in the foundation's text forms (tile codes in decimal joined by "'",
// melds as "mahs.outmahs.seat.kind" joined by ","). The table data, rule
// object and fan engine are configured as the game gives them at start;
// the table owns them, or lays out the objects of a judge that owns them.
//
//   RulesTable t(";");                            // no jokers
//   t.seat(0, "17'17'18", "33'33'33.33.2.2");
//   t.turn("2", 2, 2, 0x11);      // seat 2 discarded 0x11, seat 3 to play
//   EXPECT_TRUE(t.mr->canpung(hands, 0x11));

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"
#include "rules/TJOKERDATA.h"

#include <string>

class RulesTable {
 public:
  // Objects of its own, through the rules engine's factories. The jokers
  // as "jokers;instds" (";" for none).
  explicit RulesTable(const std::string& jokers = "83;83");
  // The objects of someone else (a judge), configured and laid out here.
  RulesTable(CMahDataEx& md, CMahRuleEx& mr, CMahFanEx& mf, const std::string& jokers);
  ~RulesTable();
  RulesTable(const RulesTable&) = delete;
  RulesTable& operator=(const RulesTable&) = delete;

  // The seat's hand, melds and held-apart tile.
  void seat(short s, const std::string& hands, const std::string& combs = "",
            const std::string& danfang = "");
  // The state list (most recent first), the seat to play, the last
  // discarder and the last discarded tile (also the last drawn tile).
  void turn(const std::string& states, short who, short just_seat, unsigned char just);
  void wall(const std::string& mahs);
  // "jokers;instds"; the rule object's groups are made again for them.
  TJOKERDATA jokers(const std::string& data);
  // Opens a place with this tile, as the deal does: the tile becomes the
  // joker and the red dragon its substitute, as this ruleset has it, and
  // the groups are made again.
  TJOKERDATA open_joker(unsigned char mah);

  // Every field that an action may change, as one text.
  std::string snapshot();

  CMahDataEx* md = nullptr;
  CMahRuleEx* mr = nullptr;
  CMahFanEx* mf = nullptr;

 protected:
  // The groups again from the catalogues, with the jokers' changes.
  void regroup();

 private:
  bool owned = false;
};
