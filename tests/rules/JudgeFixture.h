#pragma once
// One judge's three objects, made in a judge's order (table data and rule
// object, a reference on the evaluator pool, the fan engine bound to both,
// this ruleset's configuration, then the judge set-up) and torn down in
// reverse, so that the engine gives its evaluators back before the pool
// reference goes. For tests and benchmarks until the judge exists.
//
//   JudgeFixture judge;
//   judge.open_joker(0x25);            // 0x25 is wild this hand
//   judge.md->sethands(0, ...);
//   judge.mf->countfan(0, groups, fans);

#include "rules/CMahDataEx.h"
#include "rules/CMahFanEx.h"
#include "rules/CMahRuleEx.h"

class JudgeFixture {
 public:
  JudgeFixture();
  ~JudgeFixture();
  JudgeFixture(const JudgeFixture&) = delete;
  JudgeFixture& operator=(const JudgeFixture&) = delete;

  // Opens the place with this tile, as the deal does, and sets up the
  // jokers and the joker groups from it.
  TJOKERDATA open_joker(unsigned char mah);

  CMahDataEx* md = nullptr;
  CMahRuleEx* mr = nullptr;
  CMahFanEx* mf = nullptr;

 private:
  TJOKERDATA setup_jokers();
};
