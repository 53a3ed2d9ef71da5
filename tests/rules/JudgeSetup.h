#pragma once
// Sets a rule object up as this ruleset's judge does before a hand: the
// tile set, the meld groups, the jokers and the groups the jokers change.
// For tests and benchmarks only; the judge keeps its own code.
//
//   CMahRule rule;
//   const TJOKERDATA jokers = JudgeSetup::init(rule, 0x25);   // 0x25 is wild
//
// The groups are this ruleset's: chows of suits 1-3, pungs and kongs of
// suits 1-5.

#include "rules/CMahRule.h"

// The table switches that decide which joker groups stay.
struct JudgeSwitches {
  bool have_joker = true;
  bool have_instd = true;  // 0x53 plays as the joker's own face
  bool chow_joker = false;
  bool joker_chow = false;
  bool joker_pung = false;
  bool joker_mkong = false;
  bool joker_ckong = false;
  bool joker_tkong = false;
  bool zi_chow = false;  // winds and dragons make chows
};

class JudgeSetup {
 public:
  // Suits 1-5, four copies of each tile.
  static void inittiles(CMahRule& rule);
  // Clears the five maps and files the chows, the pungs, and the kongs as
  // exposed, concealed and added kongs.
  static void initgroups(CMahRule& rule);
  // The opened tile, or 0x53 when there is none, is the joker; 0x53 is the
  // instd.
  static TJOKERDATA initjokers(unsigned char opened, const JudgeSwitches& switches);
  // Deletes the melds of joker tiles and the chows through a joker unless
  // the switches allow them, then files the instd chows.
  static void init_joker_groups(CMahRule& rule, const TJOKERDATA& jokers,
                                const JudgeSwitches& switches);
  // All four in order; returns the joker data.
  static TJOKERDATA init(CMahRule& rule, unsigned char opened = 0,
                         const JudgeSwitches& switches = {});
};
