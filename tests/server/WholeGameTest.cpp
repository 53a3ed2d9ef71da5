// Whole single-player games through the console, as the table frame plays
// them: the scripted seat 0 against three robots on the fake clock.

#include "server/CTestServer.h"
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"
#include "tools/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
// An upper bound on the ticks, so a game that gets stuck fails the test instead of running on.
constexpr int kMaxTicks = 20000;

int CountType(const ScriptedSender& sender, int type) {
  return static_cast<int>(std::count_if(sender.Received().begin(), sender.Received().end(),
                                        [type](const auto& p) { return p.type == type; }));
}

TEST(WholeGameTest, SeededGamesEndFairlyAndHideConcealedTiles) {
  for (long seed = 0; seed < 24; ++seed) {
    // The start time decides how a game goes, so moving it by 7919 seconds per seed gives 24
    // different starts that can be repeated.
    GameHarness game(kStart + seed * 7919);
    ASSERT_GE(game.Play(1, kMaxTicks), 0) << "seed " << seed << " did not end";
    // Valid because the assertion above ensures that a game ended and left a result.
    const std::vector<long long>& scores = game.sender.Results().front();
    // What some seats win the others lose, so the four scores cancel out.
    EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0LL), 0) << "seed " << seed;
    EXPECT_EQ(game.sender.Leaks(), 0) << "seed " << seed;
    EXPECT_EQ(game.sender.Undecodable(), 0) << "seed " << seed;
  }
}

TEST(WholeGameTest, OneStartTimeGivesOneTranscript) {
  for (const std::time_t start : {kStart, kStart + 12345}) {
    std::vector<std::string> first;
    {
      // The first game is torn down at the end of this block, before the second is created, so the
      // second cannot inherit its server.
      GameHarness game(start);
      ASSERT_GE(game.Play(1, kMaxTicks), 0);
      first = game.sender.Transcript();
    }
    GameHarness again(start);
    ASSERT_GE(again.Play(1, kMaxTicks), 0);
    EXPECT_EQ(again.sender.Transcript(), first);
  }
}

TEST(WholeGameTest, AfterAGameTheTableStartsTheNext) {
  GameHarness game(kStart + 3);
  ASSERT_GE(game.Play(1, kMaxTicks), 0);
  const int buttonsAfterFirst = CountType(game.sender, msgShowBtn::TYPE);
  // The argument is the total number of games, not how many more to play: the count ends at 2.
  ASSERT_GE(game.Play(2, kMaxTicks), 0);
  EXPECT_GT(buttonsAfterFirst, 1) << "no start button after the first game";
  EXPECT_GE(CountType(game.sender, msgStartGame::TYPE), 2);
  EXPECT_EQ(game.sender.Games(), 2);
}

TEST(WholeGameTest, TrustModePlaysWholeGames) {
  GameHarness game(kStart + 5, ScriptedSender::Mode::Trust);
  ASSERT_GE(game.Play(2, kMaxTicks), 0);
  EXPECT_GE(CountType(game.sender, msgTrust::TYPE), 1);
}

TEST(WholeGameTest, BadPacketsMidGameAreDroppedAndForgedRelaysCorrected) {
  GameHarness game(kStart + 11);
  for (int i = 0; i < 40; ++i) game.Tick();
  // The packets below have to arrive during play, so the test stops if the first game is already
  // over.
  ASSERT_EQ(game.sender.Games(), 0);
  const char shortPlay[1] = {0};
  // One byte is too short for a play message; the next three sends have bodies that are too long
  // or an unknown type.
  game.Send(msgPlay::TYPE, shortPlay, 1);
  const std::vector<char> oversized(70000, 1);
  game.Send(msgPlay::TYPE, oversized.data(), static_cast<int>(oversized.size()));
  game.Send(msgPlay::TYPE, oversized.data(), 4000);
  game.Send(0x12345, shortPlay, 1);
  // A disband request naming seat 3: relayed with the sender's seat 0.
  const char forged[2] = {3, 0};
  game.Send(msgGameReqJieSan::TYPE, forged, 2);
  // Searched from the back to find the newest relay, the one that answers the request just sent.
  const auto relay = std::find_if(game.sender.Received().rbegin(), game.sender.Received().rend(),
                                  [](const auto& p) { return p.type == msgGameReqJieSan::TYPE; });
  ASSERT_NE(relay, game.sender.Received().rend());
  EXPECT_EQ(relay->body.at(0), 0);
  // The game still has to run to its end, which shows that the dropped packets left its state
  // intact.
  ASSERT_GE(game.Play(1, kMaxTicks), 0);
  EXPECT_EQ(std::accumulate(game.sender.Results()[0].begin(), game.sender.Results()[0].end(), 0LL),
            0);
}

TEST(WholeGameTest, ReleasingTheConsoleTearsDownTheServer) {
  {
    // The harness is destroyed at the end of this block in the middle of a game, and the server
    // has to go with it.
    GameHarness game(kStart + 2);
    for (int i = 0; i < 30; ++i) game.Tick();
    EXPECT_NE(CTestServer::Current(), nullptr);
  }
  EXPECT_EQ(CTestServer::Current(), nullptr);
}

}  // namespace
