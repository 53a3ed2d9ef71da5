// Whole single-player games with the real client logic against the
// in-process server on the fake clocks, with no bridge: seeded games play
// to their results in a row at one table, and a seed replays the same
// UI-event log.

#include "server/MahMessages.h"
#include "tests/peers/HeadlessTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HeadlessGame, SeededGamesPlayToTheirResults) {
  for (long seed : {1L, 2L, 3L}) {
    SCOPED_TRACE(seed);
    HeadlessTable table(1700000000 + seed, seed);
    EXPECT_GE(table.Play(3, 20000), 0);
    EXPECT_GE(table.Games(), 3);
  }
}

// After every burst the client's table data equals the server's, the
// player view of the local hand equals the judge's, and every discard and
// meld the client sent is applied (or beaten by a stronger claim).
TEST(HeadlessGame, SeededSweepKeepsClientAndServerAgreed) {
  int melds = 0;
  for (long seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessTable table(1700000000 + seed, seed, false, false);
    table.CheckEveryBurst();
    EXPECT_GE(table.Play(3, 30000), 0);
    EXPECT_GT(table.Discards(), 0);
    melds += table.Melds();
    for (const std::string& fault : table.Faults()) ADD_FAILURE() << fault;
  }
  EXPECT_GT(melds, 0);  // the pump's seeded claims were made
}

TEST(HeadlessGame, TrustModeSweepKeepsClientAndServerAgreed) {
  for (long seed : {3L, 8L}) {
    SCOPED_TRACE(seed);
    HeadlessTable table(1700000000 + seed, seed, true, false);
    table.CheckEveryBurst();
    EXPECT_GE(table.Play(2, 30000), 0);
    for (const std::string& fault : table.Faults()) ADD_FAILURE() << fault;
  }
}

bool Sent(const HeadlessTable& table, int type) {
  const std::string line = "send " + std::to_string(type);
  return std::find(table.Log().begin(), table.Log().end(), line) != table.Log().end();
}

TEST(HeadlessGame, TenGamesInARowPlayedByTheClient) {
  HeadlessTable table(1700000000, 11);
  EXPECT_GE(table.Play(10, 60000), 0);
  EXPECT_TRUE(Sent(table, msgPlay::TYPE));      // the local player discards itself
  EXPECT_FALSE(Sent(table, msgTrust::TYPE));    // and never hands over to the server
}

TEST(HeadlessGame, TrustModePlaysToo) {
  HeadlessTable table(1700000000, 5, true);
  EXPECT_GE(table.Play(2, 20000), 0);
  EXPECT_TRUE(Sent(table, msgTrust::TYPE));
}

TEST(HeadlessGame, OneSeedGivesOneLog) {
  std::vector<std::string> first, second;
  {
    HeadlessTable table(1700000000, 9);
    table.Play(2, 20000);
    first = table.Log();
  }
  {
    HeadlessTable table(1700000000, 9);
    table.Play(2, 20000);
    second = table.Log();
  }
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace
