#pragma once
// Sets a rule object up as this ruleset's judge does before a hand: the
// tile set, the meld groups from the table data's catalogues, the jokers
// and the groups the jokers change. For tests and benchmarks only; the
// judge keeps its own code.
//
//   JudgeSetup::initgroups(rule, md);         // md configured by init_mah_cfg
//   md.addopen({41, 0x25});                   // 0x25 is wild
//   const TJOKERDATA jokers = JudgeSetup::initjokers(md);
//   JudgeSetup::init_joker_groups(rule, jokers, {});

#include "rules/CMahData.h"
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
  // Clears the five maps and files the data's chows, pungs, and kongs as
  // exposed, concealed and added kongs.
  static void initgroups(CMahRule& rule, const CMahData& md);
  // The same with this ruleset's catalogues: chows of suits 1-3, pungs and
  // kongs of suits 1-5.
  static void initgroups(CMahRule& rule);
  // Replaces the data's jokers: with jokers on, the tile of the first opened
  // place, or 0x53 when none is opened; with instds on, 0x53 as the instd.
  // Answers the data's joker data.
  static TJOKERDATA initjokers(CMahData& md);
  // The same on a table data made from the switches, with opened (when not
  // 0) as the first opened place.
  static TJOKERDATA initjokers(unsigned char opened, const JudgeSwitches& switches);
  // Deletes the melds of joker tiles and the chows through a joker unless
  // the switches allow them, then files the instd chows.
  static void init_joker_groups(CMahRule& rule, const TJOKERDATA& jokers,
                                const JudgeSwitches& switches);
  // All four in order; returns the joker data.
  static TJOKERDATA init(CMahRule& rule, unsigned char opened = 0,
                         const JudgeSwitches& switches = {});
};
