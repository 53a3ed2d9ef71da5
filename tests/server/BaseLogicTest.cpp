// The base logic on the fake host: ready, start, the wait for the last
// player, the end of a game, watching, seat exchange and escape.

#include "server/ServerClock.h"
#include "tests/server/FakeTable.h"
#include "tests/server/TestLogic.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the logic against a fake host and a clock moved by hand. Messages are posted as a seated
// user, and the packets, host calls and logic callbacks they cause are read from the records.
class BaseLogicTest : public ::testing::Test {
 protected:
  // Seats four players with brand 1 and number seat + 1, so the player at seat 2 appears as 1-3 in
  // the recorded calls.
  void Create(const std::string& rule) {
    table.Create(logic, rule);
    for (int i = 0; i < 4; ++i) {
      seats[i] = &table.Sit(1, static_cast<unsigned int>(i + 1), static_cast<short>(i),
                            "p" + std::to_string(i));
    }
  }
  void Ready(int seat) { table.Post(*seats[seat], msgPlayerStart{}); }
  // Looks the player up by number, not by seat, so this matches the seat only while nobody has
  // changed places.
  tagPlayerState State(int seat) {
    return logic.GetFrameworkPlayer(1u, static_cast<unsigned int>(seat + 1))->GetPlayState();
  }
  std::vector<std::string> HintTexts(const SeatUser& user) {
    std::vector<std::string> texts;
    for (const msgMessageBox& box : table.Records<msgMessageBox>(user))
      texts.push_back(Utf8(box.Text));
    return texts;
  }

  // The clock is declared first so that it is in place before the table and the logic are built
  // and outlives both.
  FakeClock clock{1000};
  FakeTable table;
  TestLogic logic;
  SeatUser* seats[4] = {};
};

// ---- ready and start ----

TEST_F(BaseLogicTest, ReadyMarksThePlayerTellsEverybodyAndTheLastReadyStartsTheGame) {
  // Type 3 does not wait for the last player, so no timer or hint mixes with the packets counted
  // below.
  Create("WaitLastReadyType='3';");
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  // Drops the packets of the seating, leaving those caused by the ready.
  table.Clear();
  Ready(0);
  EXPECT_EQ(State(0), PLAYER_STATE_READY);
  EXPECT_THAT(table.Types(*seats[1]), ElementsAre(5, 8));
  EXPECT_THAT(table.Types(looker), ElementsAre(5, 8));
  EXPECT_THAT(table.calls, ElementsAre("reportPlayerStart 1-1"));
  EXPECT_THAT(logic.Calls("OnPlayerStart"), ElementsAre("OnPlayerStart 1-1"));
  Ready(1);
  Ready(2);
  // Leaves only what the fourth ready causes in the host's records.
  table.Clear();
  LogCapture log;
  Ready(3);
  EXPECT_EQ(log.count("TestStartGame(): Start Game"), 1);
  EXPECT_TRUE(logic.IsGameInProgress());
  EXPECT_EQ(logic.GetGameCount(), 1);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(State(seat), PLAYER_STATE_PLAYING);
  // Ready, start, then four play states and msgStarted to the players only.
  EXPECT_THAT(table.Types(*seats[0]), ElementsAre(5, 8, 5, 5, 5, 5, 10));
  EXPECT_THAT(table.Types(looker), ElementsAre(5, 8, 5, 5, 5, 5));
  EXPECT_THAT(table.calls, ElementsAre("reportPlayerStart 1-4", "reportGameStart"));
  EXPECT_THAT(logic.Calls("OnStartGame"), ElementsAre("OnStartGame"));
}

TEST_F(BaseLogicTest, ASecondReadyNeverCountsAndBadReadiesOnlyWriteTheirLines) {
  Create("");
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  // Seat 7 lies outside the four seats of the table, which gives the third of the bad readies.
  SeatUser& stray = table.AddPlayer(3, 3, 7, "stray");
  Ready(0);
  // The first ready was good and its records are dropped; the one after it comes from a player
  // already in that state.
  table.Clear();
  Ready(0);
  table.Post(looker, msgPlayerStart{});
  table.Post(stray, msgPlayerStart{});
  EXPECT_THAT(table.debugLines,
              ElementsAre("玩家 p0 状态不对:2", "观战者 looker 发送开始按钮按下消息",
                          "座位号不对(stray:7)"));
  EXPECT_THAT(table.packets, IsEmpty());
  // Still one: neither the repeated ready nor those of the looker and the stray were counted.
  EXPECT_EQ(logic.GetLogicPlayerCountByPlayState(PLAYER_STATE_READY), 1);
  EXPECT_EQ(logic.GetLogicPlayerCountByPlayState(6), 0);
}

TEST_F(BaseLogicTest, TheLastPlayerIsWaitedForAsWaitLastReadyTypeSays) {
  struct Row {
    const char* rule;
    bool timer;
    const char* hint;        // to the waited player, "" none
    bool readyAfterwards;    // the game starts when the time is up
    bool removedAfterwards;  // the host is asked to remove him
  } const rows[] = {
      {"WaitLastReadyType='0';", false, "", false, false},
      {"WaitLastReadyType='1';", true, "请在规定时间内开始游戏,否则将自动开始游戏!", true, false},
      {"WaitLastReadyType='2';", true, "请在规定时间内开始游戏,否则将自动退出!", false, true},
      {"WaitLastReadyType='3';", false, "", false, false},
  };
  // Each row gets its own host, logic and clock, so a wait or a started game cannot reach the next
  // row.
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    FakeClock now(5000);
    host.Create(game, row.rule);
    std::vector<SeatUser*> users;
    for (unsigned int i = 0; i < 4; ++i)
      users.push_back(&host.Sit(1, i + 1, static_cast<short>(i), "p"));
    // Seats 1 to 3 become ready and seat 0 does not, so the user waited for is number 1.
    host.Post(*users[1], msgPlayerStart{});
    host.Post(*users[2], msgPlayerStart{});
    // Cleared before the third ready, since that is the one that begins the wait.
    host.Clear();
    host.Post(*users[3], msgPlayerStart{});
    // The first seat still seated is waited for.
    const std::vector<msgPlayerTimer> timers = host.Records<msgPlayerTimer>(*users[1]);
    ASSERT_EQ(timers.size(), row.timer ? 1u : 0u) << row.rule;
    if (row.timer) {
      // The unary plus makes a plain value of the field, so the macro does not bind a reference to
      // a member of the message.
      EXPECT_EQ(+timers[0].NumberID, 1u);
      EXPECT_EQ(+timers[0].Seconds, 60u);
    }
    const std::vector<msgMessageBox> hints = host.Records<msgMessageBox>(*users[0]);
    ASSERT_EQ(hints.size(), *row.hint ? 1u : 0u) << row.rule;
    if (*row.hint) {
      EXPECT_EQ(Utf8(hints[0].Text), row.hint);
      EXPECT_EQ(+hints[0].Method, 2);
    }
    // Type 0 waits as well, though without timer or hint; only type 3 does not wait.
    EXPECT_EQ(game.IsWaitingLastReady(), std::string(row.rule).find("'3'") == std::string::npos)
        << row.rule;

    // At exactly 60 seconds the time is not yet up; the tick at 61 ends the wait.
    now.advance(60);
    host.Tick();
    EXPECT_FALSE(game.IsGameInProgress()) << row.rule;
    // Cleared between the ticks, so the calls and boxes below belong to the one that ends the
    // wait.
    host.Clear();
    now.advance(1);
    host.Tick();
    EXPECT_EQ(game.IsGameInProgress(), row.readyAfterwards) << row.rule;
    // The wait ends for type 0 too, with neither a start nor a removal.
    EXPECT_FALSE(game.IsWaitingLastReady()) << row.rule;
    const bool removed = std::find(host.calls.begin(), host.calls.end(), "reqRemoveUser 1-1 1 0") !=
                         host.calls.end();
    EXPECT_EQ(removed, row.removedAfterwards) << row.rule;
    if (row.removedAfterwards) {
      // Read from another player: those who stay are told why the game did not start.
      const std::vector<msgMessageBox> boxes = host.Records<msgMessageBox>(*users[2]);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(Utf8(boxes[0].Text), "游戏玩家在规定时间内未开始游戏，自动退出！");
    }
  }
}

// The wait begins when a single player is missing; here two are, although type 1 would set a
// timer.
TEST_F(BaseLogicTest, TwoPlayersNotReadyAreNotWaitedFor) {
  Create("WaitLastReadyType='1';");
  table.Clear();
  Ready(0);
  Ready(1);
  EXPECT_FALSE(logic.IsWaitingLastReady());
  EXPECT_THAT(table.Records<msgPlayerTimer>(*seats[0]), IsEmpty());
}

TEST_F(BaseLogicTest, APlayerLeavingWhileWaitedForEndsTheWait) {
  // Type 2 asks for a removal when the time is up, so a wait that outlived the player would show
  // as a host call.
  Create("WaitLastReadyType='2';");
  Ready(1);
  Ready(2);
  Ready(3);
  ASSERT_TRUE(logic.IsWaitingLastReady());
  table.Leave(*seats[0]);
  EXPECT_FALSE(logic.IsWaitingLastReady());
  // Well past the 60 seconds, so a timer still running would fire at the tick.
  clock.advance(100);
  table.Clear();
  table.Tick();
  EXPECT_THAT(table.calls, IsEmpty());
}

// ---- the end of a game ----

TEST_F(BaseLogicTest, EndGameArrangesReportsRefreshesAndSaysHowItEnded) {
  struct Row {
    const char* what;
    bool escape;
    unsigned int endKind;
  } const rows[] = {{"normal end", false, 2}, {"after a forced exit", true, 1}};
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    FakeClock now(1);
    host.Create(game, "");
    std::vector<SeatUser*> users;
    for (unsigned int i = 0; i < 4; ++i)
      users.push_back(&host.Sit(1, i + 1, static_cast<short>(i), "p"));
    SeatUser& looker = host.Watch(2, 9, 0, "looker");
    // With an empty rule the fourth ready starts the game at once, so the row begins with a game
    // in progress.
    for (SeatUser* user : users) host.Post(*user, msgPlayerStart{});
    // Leaving during the game is the forced exit; it comes before the clear, so its own records
    // are not counted.
    if (row.escape) host.Leave(*users[3]);
    host.Clear();
    game.calls.clear();
    TALLY tallies[3] = {};
    host.Run([&] { game.EndGame(tallies, 3); });
    EXPECT_FALSE(game.IsGameInProgress()) << row.what;
    // The player who left is still missing after the end, so three remain.
    EXPECT_EQ(game.GetLogicPlayerCount(), row.escape ? 3 : 4) << row.what;
    // After a forced exit another host call comes first, which moves the report from index 0 to 1.
    EXPECT_EQ(host.calls[row.escape ? 1 : 0], "reportGameEnd 3") << row.what;
    EXPECT_THAT(game.calls, ElementsAre("OnEndGame")) << row.what;
    // Read from the looker, to show that the ending is not sent to the players alone.
    const std::vector<msgEnding> endings = host.Records<msgEnding>(looker);
    ASSERT_EQ(endings.size(), 1u) << row.what;
    EXPECT_EQ(+endings[0].EndKind, row.endKind) << row.what;
    // The last state sent is the one that holds: the players are seated again and have to press
    // ready for another game.
    EXPECT_EQ(+host.Records<msgPlayerDataEx>(*users[0]).back().PlayState, PLAYER_STATE_SEATED);
  }
}

TEST_F(BaseLogicTest, EscapePlayerReportsTheTallyHoldsTheSeatAndSetsTheScore) {
  Create("");
  TALLY tally{};
  tally.BrandID = 1;
  tally.NumberID = 3;
  tally.ScoreChange = -40;
  tally.Tax = 5;
  table.Clear();
  int result = 0;
  // The tally names 1-3, the player at seat 2, so user and tally agree and the call succeeds.
  table.Run([&] { result = logic.EscapePlayer(seats[2], tally); });
  EXPECT_EQ(result, 1);
  EXPECT_THAT(table.calls, ElementsAre("reportPlayerEnd 1-3 -40", "occupySeat 2 1"));
  // The 45 equals the tax minus the score change, 5 - (-40).
  EXPECT_EQ(logic.GetFrameworkPlayer(1u, 3u)->getPlayTypeScore(), 45);
  // Now the tally names another player than the user passed in, and the call is refused with 0.
  tally.NumberID = 4;
  table.Run([&] { result = logic.EscapePlayer(seats[2], tally); });
  EXPECT_EQ(result, 0);
}

TEST_F(BaseLogicTest, ExchangeSeatSwapsBothRecordsAndSendsEverybodyAgain) {
  Create("");
  SeatUser& looker = table.Watch(2, 9, 1, "looker");
  table.Clear();
  int result = 0;
  table.Run([&] { result = logic.ExchangeSeat(0, 2); });
  EXPECT_EQ(result, 1);
  EXPECT_THAT(table.calls, ElementsAre("xChangePlayerSeat 1-1 1-3"));
  // Number 1 sat at seat 0 and is now found at seat 2, and number 3 the other way round.
  EXPECT_EQ(logic.GetFrameworkPlayer(static_cast<short>(2))->getNumberID(), 1u);
  EXPECT_EQ(logic.GetFrameworkPlayer(static_cast<short>(0))->getNumberID(), 3u);
  // Five records match the four players and the one looker.
  EXPECT_EQ(table.Records<msgPlayerData>(looker).size(), 5u);

  // When the host refuses the exchange the call returns 0 and nothing is sent, so no client sees a
  // swap that did not happen.
  table.exchangeSucceeds = false;
  table.Clear();
  table.Run([&] { result = logic.ExchangeSeat(0, 2); });
  EXPECT_EQ(result, 0);
  EXPECT_THAT(table.packets, IsEmpty());
  table.Run([&] { result = logic.ExchangeSeat(0, 3); });
  table.RemoveUser(*seats[3]);
  table.Run([&] { result = logic.ExchangeSeat(0, 3); });
  EXPECT_EQ(result, 0);
}

// ---- watching ----

TEST_F(BaseLogicTest, AWatchRequestIsAnsweredAsThePlayersWatchAllowTypeSays) {
  Create("");
  SeatUser& looker = table.Watch(2, 9, 1, "looker");
  // The looker sits at seat 1 and asks to watch 1-2, the player of that seat.
  msgQueryAction query{};
  query.TargetBrandID = 1;
  query.TargetNumberID = 2;
  query.AskerBrandID = 2;
  query.AskerNumberID = 9;
  query.QueryKind = 1;
  // Type 0 passes the question on to the player, type 1 refuses with 0 and type 2 allows with 1,
  // the last two without asking him.
  struct Row {
    unsigned char type;
    bool toPlayer;
    int answer;  // -1: no answer to the looker
  } const rows[] = {{0, true, -1}, {1, false, 0}, {2, false, 1}};
  for (const Row& row : rows) {
    // Set on the record directly, so the row does not depend on the setup message.
    logic.GetLogicPlayer(static_cast<short>(1))->SetWatchAllowType(row.type);
    table.Clear();
    table.Post(looker, query);
    EXPECT_EQ(table.Records<msgQueryAction>(*seats[1]).size(), row.toPlayer ? 1u : 0u);
    const std::vector<msgReplyAction> replies = table.Records<msgReplyAction>(looker);
    ASSERT_EQ(replies.size(), row.answer < 0 ? 0u : 1u) << int(row.type);
    if (row.answer >= 0) {
      EXPECT_EQ(+replies[0].AskerNumberID, 9u);
      EXPECT_EQ(+replies[0].AnswerNumberID, 2u);
      EXPECT_EQ(+replies[0].QueryKind, 1u);
      EXPECT_EQ(+replies[0].Answer, static_cast<unsigned int>(row.answer));
    }
  }
  // Only a looker asks, and only of kind 1.
  table.Clear();
  // The type is still 2 from the last row, which would answer a valid request at once; silence
  // therefore means that the request was ignored.
  table.Post(*seats[0], query);
  query.QueryKind = 2;
  table.Post(looker, query);
  EXPECT_THAT(table.packets, IsEmpty());
}

TEST_F(BaseLogicTest, APlayersReplyAllowsOrForbidsTheAskingLooker) {
  Create("");
  SeatUser& looker = table.Watch(2, 9, 1, "looker");
  SeatUser& elsewhere = table.Watch(2, 10, 3, "elsewhere");
  msgReplyAction reply{};
  reply.AskerBrandID = 2;
  reply.AskerNumberID = 9;
  reply.QueryKind = 1;
  reply.Answer = 1;
  table.Post(*seats[1], reply);
  // Repeated on purpose: the list of callbacks below holds one entry for the permission, so an
  // answer that changes nothing is not reported again.
  table.Post(*seats[1], reply);
  EXPECT_EQ(logic.IsWatchLooker(&looker), 1);
  reply.Answer = 0;
  table.Post(*seats[1], reply);
  EXPECT_EQ(logic.IsWatchLooker(&looker), 0);
  // A looker at another seat, or a reply from a looker, changes nothing.
  reply.AskerNumberID = 10;
  reply.Answer = 1;
  table.Post(*seats[1], reply);
  // Sent by a looker, who cannot grant permission, not even to himself.
  table.Post(elsewhere, reply);
  EXPECT_EQ(logic.IsWatchLooker(&elsewhere), 0);
  EXPECT_THAT(logic.Calls("OnLookerWatch"), ElementsAre("OnLookerWatchAllowTypeChange 2-9 1",
                                                        "OnLookerWatchAllowTypeChange 2-9 0"));
}

TEST_F(BaseLogicTest, APlayerSetsOnceHowRequestsAreAnswered) {
  Create("");
  msgReplyActionSetup setup{};
  setup.SetupKind = 1;
  setup.Value = 1;
  table.Post(*seats[2], setup);
  // The same setup again brings no second callback.
  table.Post(*seats[2], setup);
  // A setup value of 1 is stored as type 2, and the unknown value 7 further down falls back to
  // type 0.
  EXPECT_EQ(logic.GetWatchAllowType(static_cast<short>(2)), 2);
  setup.Value = 7;
  table.Post(*seats[2], setup);
  EXPECT_EQ(logic.GetWatchAllowType(seats[2]), 0);
  EXPECT_THAT(logic.Calls("OnPlayerWatch"), ElementsAre("OnPlayerWatchAllowTypeChange 1-3 2",
                                                        "OnPlayerWatchAllowTypeChange 1-3 0"));
  // Type 3 is out of range: the call returns 0 and the stored type stays as it was.
  EXPECT_EQ(logic.SetWatchAllowType(static_cast<short>(2), 3), 0);
  EXPECT_EQ(logic.GetWatchAllowType(1u, 3u), 0);
  // Seats outside the table give 0 for setting and for reading.
  EXPECT_EQ(logic.SetWatchAllowType(static_cast<short>(9), 1), 0);
  EXPECT_EQ(logic.GetWatchAllowType(static_cast<short>(-1)), 0);
}

TEST_F(BaseLogicTest, WatchListsFollowTheTypeAndTheLookersSeat) {
  Create("");
  SeatUser& a = table.Watch(2, 8, 1, "a");
  SeatUser& b = table.Watch(2, 9, 2, "b");
  SeatUser& c = table.Watch(2, 10, 1, "c");
  // A null pointer starts the walk and the last looker found continues it. Looker b is passed over
  // because he sits at seat 2.
  EXPECT_EQ(logic.GetNextLookerAtSeat(1, nullptr).get(), &a);
  EXPECT_EQ(logic.GetNextLookerAtSeat(1, &a).get(), &c);
  EXPECT_FALSE(logic.GetNextLookerAtSeat(1, &c));
  // Asks by player, not by seat: 1-3 sits at seat 2, where b watches.
  EXPECT_EQ(logic.GetNextLookerAtPlayer(1, 3, nullptr).get(), &b);
  EXPECT_FALSE(logic.GetNextLookerAtPlayer(7, 7, nullptr));

  CLogicPlayer* const player = logic.GetLogicPlayer(static_cast<short>(1));
  // Refused because b watches another seat than this player's.
  EXPECT_FALSE(player->AppendWatchLooker(&b));
  EXPECT_FALSE(player->AppendWatchLooker(nullptr));
  EXPECT_TRUE(player->AppendWatchLooker(&a));
  EXPECT_TRUE(player->IsWatchLooker(&a));
  // The type overrides the list without emptying it: a is hidden now, yet removing him below still
  // succeeds.
  player->SetWatchAllowType(CLogicPlayer::WATCH_NOBODY);
  EXPECT_FALSE(player->IsWatchLooker(&a));
  player->SetWatchAllowType(CLogicPlayer::WATCH_ALL);
  // Looker c was never added to the list; this type admits him all the same.
  EXPECT_TRUE(player->IsWatchLooker(&c));
  EXPECT_FALSE(player->IsWatchLooker(nullptr));
  EXPECT_TRUE(player->RemoveWatchLooker(&a));
  EXPECT_FALSE(player->RemoveWatchLooker(&a));
}

// ---- records and the pool ----

TEST(LogicPlayerPoolTest, RecordsAreReusedResetAndDeletedWithTheLastTable) {
  CLogicPlayer* first = CLogicPlayer::GetOneLogicPlayer();
  first->SetWatchAllowType(2);
  first->SetPlayState(PLAYER_STATE_PLAYING);
  CLogicPlayer::RecycleOneLogicPlayer(first);
  // Null is accepted and must not enter the pool, or the next request could hand it out.
  CLogicPlayer::RecycleOneLogicPlayer(nullptr);
  CLogicPlayer* again = CLogicPlayer::GetOneLogicPlayer();
  // The same address shows reuse, and the two checks after it show that the old type and state are
  // gone.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->GetWatchAllowType(), 0);
  EXPECT_EQ(again->GetPlayState(), PLAYER_STATE_NONE);
  CLogicPlayer::RecycleOneLogicPlayer(again);
  CLogicPlayer::ClearSleepLogicPlayers();
  // The pool was just emptied, so this record is a new one; it is deleted here instead of being
  // recycled, which leaves the pool empty.
  delete CLogicPlayer::GetOneLogicPlayer();
}

TEST(LogicPlayerPoolTest, ARemovedPlayersRecordServesTheNextOne) {
  FakeClock clock(1);
  FakeTable table;
  TestLogic logic;
  table.Create(logic, "");
  SeatUser& a = table.Sit(1, 1, 0, "a");
  // Kept to compare addresses after the player has left; it is not read through.
  CFrameworkPlayer* const record = logic.GetFrameworkPlayer(1u, 1u);
  table.Leave(a);
  table.Sit(1, 2, 0, "b");
  EXPECT_EQ(logic.GetFrameworkPlayer(1u, 2u), record);
}

// Two tables of one fresh process: 0 when only the first wrote the lines.
int VersionLinesOfTwoTables() {
  // Both tables live at the same time, and the second must stay silent although it has written
  // nothing itself.
  FakeTable first;
  FakeTable second;
  TestLogic a;
  TestLogic b;
  first.Create(a, "");
  second.Create(b, "");
  const std::vector<std::string> lines = {
      "==基础逻辑版本==================", "BaseLogicVersion: 1.04.1201.00",
      "================================"};
  return first.debugLines == lines && second.debugLines.empty() ? 0 : 1;
}

// Once per process: checked in a process of its own, started afresh.
TEST(BaseLogicVersionTest, TheVersionLinesAreWrittenByTheFirstTableOfTheProcessOnly) {
  // This style runs the test binary again for the child, so state kept for the process starts
  // afresh; tables made by earlier tests would otherwise have used up the one writing.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The result travels as the exit code, since a failed expectation inside the child would not
  // reach the parent.
  EXPECT_EXIT(std::exit(VersionLinesOfTwoTables()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
