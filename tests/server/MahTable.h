#pragma once
// Four seats on the fake host around a MahTestLogic, on a fake clock and a
// seeded chance source, for the mahjong table's tests:
//
//   MahTable t(7, {true, true, true, true});   // seed (of the clock too), robots
//   t.Start();                                 // every seat ready: step 1 on
//   t.RunHand(400);                            // ticks until the result
//   t.table.Records<msgHu>(t.user(0));

#include "rules/CMahDataEx.h"
#include "server/CSMahJudgeEx.h"
#include "server/CSMahLogicEx.h"
#include "server/ServerClock.h"
#include "tests/rules/SeededChance.h"
#include "tests/server/FakeTable.h"
#include "tests/server/MahTestLogic.h"

#include <array>
#include <string>

class MahTable {
 public:
  explicit MahTable(long seed = 1, std::array<bool, 4> robots = {}, const std::string& rule = "");

  // Every seat sends its ready: the hand starts.
  void Start();
  // One second passes and the table ticks.
  void Tick();
  // Ticks until the hand begun by Start reached its result (it may have
  // before the first tick); the ticks it took, or -1 when the bound was
  // reached first.
  int RunHand(int maxTicks);

  SeatUser& user(short seat) { return *m_users[seat]; }
  CSMahLogicEx& mah() { return *logic.getmlx(); }
  CMahDataEx& md() { return *logic.getmdx(); }
  CSMahJudgeEx& judge() { return *logic.getmjx(); }

  FakeClock clock;
  SeededChance chance;
  FakeTable table;
  MahTestLogic logic;

 private:
  std::array<SeatUser*, 4> m_users{};
  int m_handsAtStart = 0;
};
