#pragma once
// Four seats on the fake host around a CGameLogic, on a fake clock and a
// seeded chance source, keeping the tallies the logic reports:
//
//   GameTable t("Tax='31';");
//   t.logic.InitBasePlayTypeScore();
//   t.Run([&] { t.logic.OnWinLostResult(); });
//   t.tallies[0].Result;

#include "rules/CMahDataEx.h"
#include "server/CGameLogic.h"
#include "server/ServerClock.h"
#include "tests/rules/SeededChance.h"
#include "tests/server/FakeTable.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TallyTable : public FakeTable {
 public:
  std::vector<TALLY> tallies;

  int reportGameEnd(TALLY* records, int count) override {
    tallies.assign(records, records + count);
    return FakeTable::reportGameEnd(records, count);
  }
};

class GameTable {
 public:
  // scores: the four players' play-type scores.
  explicit GameTable(const std::string& rule = "",
                     std::array<long long, 4> scores = {100000, 100000, 100000, 100000});

  SeatUser& user(short seat) { return *m_users[seat]; }
  CMahDataEx& md() { return *logic.getmdx(); }
  void Run(const std::function<void()>& call) { table.Run(call); }
  // The hand's end as the ruleset's scoring leaves it, without scoring:
  // each seat's win or loss in units of the base score, the winner first.
  void SetHand(std::array<int, 4> winLost, short winner, int fanPoints);

  FakeClock clock{200000};
  SeededChance chance{3};
  TallyTable table;
  CGameLogic logic;
  std::vector<TALLY>& tallies = table.tallies;

 private:
  std::array<SeatUser*, 4> m_users{};
};
