// The framework logic on the fake host: entry, leaving, routing, updates.

#include "server/ServerClock.h"
#include "tests/rules/ScriptedChance.h"
#include "tests/server/FakeTable.h"
#include "tests/server/TestLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Types = std::vector<unsigned short>;

// Gives each test its own clock, host and logic. Members are built in the order they are declared
// and destroyed in reverse, so logic, which points to table once Create has run, goes before it;
// keep that order when adding members. Tests act through the table or call the logic directly,
// then compare the packets, the debug lines and the recorded calls.
class FrameworkTest : public ::testing::Test {
 protected:
  // Creates the table; the lines written at creation (the version lines of
  // the process's first table) are forgotten.
  void Create(const std::string& rule) {
    // The clearing has to follow the creation. Tests such as the one with null users compare the
    // whole of debugLines, and would otherwise depend on which test came first in the process.
    table.Create(logic, rule);
    table.debugLines.clear();
  }
  // Three players at seats 0 to 2.
  void SeatThree() {
    // Numbers are one above the seats, so the ids 1-2 in an expectation mean south at seat 1. The
    // pointers refer to the users that Sit returns by reference and own nothing.
    east = &table.Sit(1, 1, 0, "east");
    south = &table.Sit(1, 2, 1, "south");
    west = &table.Sit(1, 3, 2, "west");
  }
  // The posted record carries zero ids, so the logic has to tell who is ready from the sender.
  // Once all four seats have sent theirs the game is running, which several tests use as their way
  // into play.
  void ReadyAll(std::initializer_list<SeatUser*> users) {
    for (SeatUser* user : users) table.Post(*user, msgPlayerStart{});
  }
  // Matches any part of a line, so a test can look for a fixed phrase without knowing the values
  // around it.
  bool HasLine(const std::string& part) const {
    for (const std::string& line : table.debugLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  FakeClock clock{1000};
  FakeTable table;
  TestLogic logic;
  // These stay null until SeatThree has run; tests that need other users keep their own
  // references.
  SeatUser* east = nullptr;
  SeatUser* south = nullptr;
  SeatUser* west = nullptr;
};

// ---- creation ----

TEST_F(FrameworkTest, CreationSeedsTheChanceSourceFromTheServerClockAndReadsTheOptions) {
  ScriptedChance chance({1});
  // Six chairs on the host still give a GetChairs() of 4. The options below 0 are replaced too:
  // FalseName -1 becomes 0 and CanChat -2 becomes 1.
  table.chairs = 6;
  Create("IsVideoGame='1';VideoSvrPort='0';FalseName='-1';CanChat='-2';");
  EXPECT_THAT(chance.seeds(), ElementsAre(500));
  EXPECT_EQ(logic.GetChairs(), 4);
  EXPECT_EQ(logic.GetFalseName(), 0);
  EXPECT_EQ(logic.GetCanChat(), 1);
  EXPECT_EQ(logic.GetTable(), &table);
}

// The first two calls must come before Create, while the logic has no table: they return 0 and
// overwrite the outputs with 0 and "", not with the defaults 9 and "d". The outputs start at 7 and
// "x" so that an untouched one would show.
TEST_F(FrameworkTest, GetLuaValueGivesTheDefaultForAMissingOrEmptyValueAndZeroWithoutATable) {
  int number = 7;
  std::string text = "x";
  EXPECT_EQ(logic.GetLuaValue("A='5';", "A", number, 9), 0);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(logic.GetLuaValue("A='5';", "A", text, "d"), 0);
  EXPECT_EQ(text, "");
  Create("");
  struct Row {
    const char* rule;
    int number;
    const char* text;
  } const rows[] = {{"A='5';", 5, "5"}, {"A='';", 9, "d"}, {"B='5';", 9, "d"}, {"A=12;", 12, "12"}};
  // The result is 1 in each row, also when the default is used, so it does not tell a caller
  // whether the key was there. A='' gives 9 and "d" just as a missing key does, and A=12 is read
  // without quotes.
  for (const Row& row : rows) {
    EXPECT_EQ(logic.GetLuaValue(row.rule, "A", number, 9), 1);
    EXPECT_EQ(logic.GetLuaValue(row.rule, "A", text, "d"), 1);
    EXPECT_EQ(number, row.number) << row.rule;
    EXPECT_EQ(text, row.text) << row.rule;
  }
}

// ---- entry ----

TEST_F(FrameworkTest, AnEnteringPlayerGetsTheRecordsOfTheTwelveStepsInOrder) {
  // The rule sets a link and a button text, so the list expected below ends in 18 and 19. With the
  // empty rule of the next test these two are absent.
  Create("ADMODE='1';ADURL='http://ad';BtnToRoom='back';");
  SeatThree();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  table.Clear();
  // table.Clear forgets what the host recorded, but logic.calls belongs to the logic and needs its
  // own clear. Without both, the earlier entries would mix with north's.
  logic.calls.clear();
  SeatUser& north = table.Sit(1, 4, 3, "north");
  // Table data and items come first, then data (4) and play state (5) for north and for each of
  // the three seats, data alone for the looker, four entries (6) and the two records set by the
  // rule: 2 + 8 + 1 + 4 + 2 = 17.
  EXPECT_THAT(table.Types(north),
              ElementsAreArray(Types{2, 3, 4, 5, 4, 5, 4, 5, 4, 5, 4, 6, 6, 6, 6, 18, 19}));

  const msgTableData data = table.To(north)[0].As<msgTableData>();
  // The unary plus yields a copy, so the macro binds no reference into the record, and it widens
  // byte-sized fields to int, which print as numbers on failure.
  EXPECT_EQ(+data.GameID, 2012u);
  EXPECT_EQ(+data.RoomID, 3u);
  EXPECT_EQ(+data.TableID, 7);
  const msgPlayerItem items = table.To(north)[1].As<msgPlayerItem>();
  EXPECT_EQ(+items.ItemCount, 2);
  EXPECT_STREQ(items.ItemKinds, "\x01\x02");
  // Himself first, then the seats in order, then the looker.
  const std::vector<msgPlayerData> players = table.Records<msgPlayerData>(north);
  ASSERT_EQ(players.size(), 5u);
  EXPECT_STREQ(players[0].NickName, "north");
  EXPECT_STREQ(players[1].NickName, "east");
  EXPECT_STREQ(players[3].NickName, "west");
  EXPECT_STREQ(players[4].NickName, "looker");
  const std::vector<msgPlayerEnter> enters = table.Records<msgPlayerEnter>(north);
  // Five people are described but only four entries follow: north himself, then seats 0 to 2. The
  // looker has none, so index 3 is west.
  EXPECT_EQ(+enters[0].NumberID, 4u);
  EXPECT_EQ(+enters[1].NumberID, 1u);
  EXPECT_EQ(+enters[3].NumberID, 3u);
  EXPECT_EQ(+table.Records<msgPlayerDataEx>(north)[0].PlayState, PLAYER_STATE_SEATED);
  EXPECT_EQ(+table.Records<msgAdUrl>(north)[0].Kind, 0);
  EXPECT_STREQ(table.Records<msgBtnToRoom>(north)[0].Text, "back");

  // Everybody else hears of him: his data, his state and his entry.
  EXPECT_THAT(table.Types(*east), ElementsAre(4, 5, 6));
  EXPECT_THAT(table.Types(looker), ElementsAre(4, 5, 6));
  EXPECT_THAT(logic.calls, ElementsAre("OnEnterGame 1-4 0"));
}

TEST_F(FrameworkTest, AnEnteringLookerHearsOfEverySeatAndTellsEverybodyAboutHimself) {
  Create("");
  SeatThree();
  SeatUser& first = table.Watch(2, 8, 1, "first");
  table.Clear();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  // Table, items, himself, three seats, the other looker, the entries, no
  // advertisement without a link.
  EXPECT_THAT(table.Types(looker),
              ElementsAreArray(Types{2, 3, 4, 4, 5, 4, 5, 4, 5, 4, 6, 6, 6, 6}));
  EXPECT_STREQ(table.Records<msgPlayerData>(looker)[4].NickName, "first");
  // A looker has no play state to report, so the others get 4 and 6 without the 5 that an entering
  // player brings.
  EXPECT_THAT(table.Types(*east), ElementsAre(4, 6));
  EXPECT_THAT(table.Types(first), ElementsAre(4, 6));
  // The last figure tells the roles apart: 1 for a looker here, 0 for north in the test above.
  // Although the same callback runs for him, the looker is not counted as a logic player, so the
  // count stays 3.
  EXPECT_THAT(logic.Calls("OnEnterGame 2-9"), ElementsAre("OnEnterGame 2-9 1"));
  EXPECT_EQ(logic.GetLogicPlayerCount(), 3);
}

TEST_F(FrameworkTest, FalseNameHidesEveryNameBehindItsSeat) {
  struct Row {
    const char* rule;
    std::string player;
    std::string looker;
  } const rows[] = {
      {"FalseName='0';", "west", "looker"},
      {"FalseName='1';", GB("玩家2号"), GB("旁观者")},
  };
  for (const Row& row : rows) {
    // The option is taken from the rule at creation, so each row needs a host and a logic of its
    // own. The host is declared first and so outlives the logic that points to it.
    FakeTable host;
    TestLogic game;
    host.Create(game, row.rule);
    SeatUser& west = host.Sit(1, 3, 2, "west");
    SeatUser& looker = host.Watch(2, 9, 2, "looker");
    // Here the plus turns the char array into a pointer, which std::string compares by content;
    // the temporary vector lives until the comparison is done. The false name uses the seat as it
    // is, so seat 2 gives 玩家2号, even in the copy the player gets of himself.
    EXPECT_EQ(+host.Records<msgPlayerData>(west)[0].NickName, row.player) << row.rule;
    EXPECT_EQ(+host.Records<msgPlayerData>(looker)[0].NickName, row.looker) << row.rule;
    EXPECT_EQ(+host.Records<msgPlayerData>(looker)[1].NickName, row.player) << row.rule;
  }
}

TEST_F(FrameworkTest, APlayerComingBackDuringAGameKeepsHisPlayState) {
  Create("");
  SeatThree();
  SeatUser& north = table.Sit(1, 4, 3, "north");
  ReadyAll({east, south, west, &north});
  ASSERT_TRUE(logic.IsGameInProgress());
  table.Clear();
  // The second argument marks a return, which reaches the others as Relink 1. South's record is
  // kept: his state stays PLAYING where a first entry gives SEATED, the count stays 4, and
  // OnStartGame is still listed once, from the ReadyAll above.
  table.Enter(*south, true);
  EXPECT_EQ(logic.GetFrameworkPlayer(1u, 2u)->GetPlayState(), PLAYER_STATE_PLAYING);
  EXPECT_EQ(+table.Records<msgPlayerDataEx>(*south)[0].PlayState, PLAYER_STATE_PLAYING);
  EXPECT_EQ(+table.Records<msgPlayerEnter>(*east)[0].Relink, 1);
  EXPECT_EQ(logic.GetLogicPlayerCount(), 4);
  EXPECT_THAT(logic.Calls("OnStartGame"), ElementsAre("OnStartGame"));
}

TEST_F(FrameworkTest, AVideoTableGivesAnEnteringPlayerHisLoginAndTheStoredIdsButNotALooker) {
  // The settings are static, so the whole process shares them. They have to be set before Create,
  // which takes them over: north's login below still shows them although they are emptied right
  // after the creation. The emptying also keeps them away from later tests.
  CFrameworkLogic::SetVideoSettings({"10.0.0.1", "secret"});
  Create("IsVideoGame='1';");
  CFrameworkLogic::SetVideoSettings({});
  SeatThree();
  msgVideoID video{};
  video.BrandID = 1;
  video.NumberID = 2;
  video.VideoID = 77;
  video.Flag = 5;
  // South reports his own ids, 1-2. The flag 5 is passed on as it came but does not come back from
  // the store: north later gets VideoID 77 with Flag 0.
  table.Post(*south, video);
  // The report goes unchanged to every player.
  EXPECT_EQ(+table.Records<msgVideoID>(*east).back().Flag, 5);
  table.Clear();
  SeatUser& north = table.Sit(1, 4, 3, "north");
  const std::vector<msgVideoLoginData> login = table.Records<msgVideoLoginData>(north);
  ASSERT_EQ(login.size(), 1u);
  EXPECT_STREQ(login[0].ServerAddr, "10.0.0.1");
  EXPECT_EQ(+login[0].ServerPort, 8906u);
  // The login id exceeds the video room by the seat: 1228 + 3 = 1231. The golden row for the same
  // room and table has seat 2 and 1230.
  EXPECT_STREQ(login[0].UserID, "1231");
  EXPECT_STREQ(login[0].Password, "secret");
  EXPECT_EQ(+login[0].VideoRoomID, 1228u);
  const std::vector<msgVideoID> ids = table.Records<msgVideoID>(north);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(+ids[0].VideoID, 77u);
  EXPECT_EQ(+ids[0].Flag, 0);

  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  EXPECT_TRUE(table.Records<msgVideoLoginData>(looker).empty());
  EXPECT_TRUE(table.Records<msgVideoID>(looker).empty());
  // The lines checked are those since the last Clear, which take in the entries of both north and
  // the looker. The password goes to the client but must not show up in the debug output.
  for (const std::string& line : table.debugLines)
    EXPECT_THAT(line, ::testing::Not(HasSubstr("secret")));
}

TEST_F(FrameworkTest, VideoIdsOfAnotherPlayerOrALookerAreIgnoredAndASecondReportReplaces) {
  Create("IsVideoGame='1';");
  SeatThree();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  // These ids are east's. Sent by south or by a looker they do not match the sender and are
  // ignored; the same content counts further down, where east posts it himself.
  msgVideoID forged{};
  forged.BrandID = 1;
  forged.NumberID = 1;
  forged.VideoID = 5;
  table.Clear();
  table.Post(*south, forged);
  table.Post(looker, forged);
  EXPECT_TRUE(table.packets.empty());
  msgVideoID own = forged;
  table.Post(*east, own);
  own.VideoID = 6;
  table.Post(*east, own);
  // Drops the two reports as they were relayed, so that the packet counted below comes from the
  // store alone. A single record with 6 means that the second report took the place of the first.
  table.Clear();
  table.Run([&] { logic.SendUserVideoID(east, nullptr); });
  const std::vector<msgVideoID> ids = table.Records<msgVideoID>(*west);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(+ids[0].VideoID, 6u);
  // Leaving forgets the id.
  table.Leave(*east);
  table.Clear();
  table.Run([&] { logic.SendUserVideoID(nullptr, nullptr); });
  EXPECT_TRUE(table.packets.empty());
}

TEST_F(FrameworkTest, TextsLongerThanTheirFieldsAreCutAtAWholeCharacterWithOneLine) {
  Create("");
  // 31 two-byte characters and one more byte make 63 bytes: the cut keeps
  // the whole characters only when the last one would not fit.
  std::string nick;
  // 32 characters of two bytes are 64 bytes, while the field takes 63 and a terminator. Cutting at
  // 63 would split the last character, so 62 bytes remain; the single-byte text below is cut from
  // 70 to the full 63.
  for (int i = 0; i < 32; ++i) nick += GB("中");
  // AddPlayer creates the user without letting him in, so his values can still be changed before
  // Enter builds the records from them.
  SeatUser& user = table.AddPlayer(1, 1, 0, nick);
  user.ptNumber = std::string(70, 'p');
  table.Enter(user);
  const msgPlayerData data = table.Records<msgPlayerData>(user)[0];
  EXPECT_EQ(std::string(data.NickName), nick.substr(0, 62));
  EXPECT_EQ(std::string(data.PTNumberID), std::string(63, 'p'));
  EXPECT_TRUE(HasLine("cut to its field"));
}

TEST_F(FrameworkTest, PlayerDataCopiesEveryGetterAndLeavesClientEnteredZero) {
  Create("");
  SeatUser& user = table.AddPlayer(1, 1, 0, "east");
  // A user without a place name must still get his record, with an empty string in that field.
  user.hasIPName = false;
  table.Enter(user);
  const msgPlayerData data = table.Records<msgPlayerData>(user)[0];
  // Apart from Sex and State, both 1, the numbers expected here differ from field to field, so a
  // getter copied into the wrong field would show.
  EXPECT_STREQ(data.PTNumberID, "PT");
  EXPECT_EQ(+data.Sex, 1);
  EXPECT_EQ(+data.VipID, 2);
  EXPECT_EQ(+data.BankRich, 3);
  EXPECT_EQ(+data.YuanBao, 7);
  EXPECT_EQ(+data.FaceID, 10u);
  EXPECT_EQ(+data.PlayTypeScore, 11);
  EXPECT_EQ(+data.GameDou, 14);
  EXPECT_EQ(+data.Escape, 19);
  EXPECT_EQ(+data.State, 1);
  EXPECT_EQ(+data.ClientEntered, 0);
  EXPECT_EQ(+data.IP, 20u);
  EXPECT_STREQ(data.IPName, "");
  EXPECT_EQ(+data.NetSpeed, 21);
  EXPECT_EQ(+data.LeftBreakCount, 24);
  EXPECT_EQ(+data.Anonymity, 25);
}

// ---- leaving ----

TEST_F(FrameworkTest, APlayerLeavingBetweenGamesIsRemovedAndTheStartTestRunsAgain) {
  Create("WaitLastReadyType='1';");
  SeatThree();
  SeatUser& north = table.Sit(1, 4, 3, "north");
  // Only three of the four are ready, so no game starts and north leaves as one who is not
  // playing.
  ReadyAll({east, south, west});
  table.Clear();
  table.Leave(north);
  const std::vector<msgPlayerLeave> leaves = table.Records<msgPlayerLeave>(*east);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(+leaves[0].Reason, GB("正常离开"));
  EXPECT_FALSE(logic.IsLogicPlayer(1, 4));
  EXPECT_FALSE(logic.IsWaitingLastReady());
  EXPECT_THAT(logic.Calls("OnExit"), ElementsAre("OnExitNormal 1-4"));
  EXPECT_THAT(table.debugLines, ::testing::Contains("OnUserWillLeave:north|1"));
}

TEST_F(FrameworkTest, APlayerLeavingAfterAGameIsRemovedLikeOneBeforeIt) {
  Create("");
  SeatThree();
  SeatUser& north = table.Sit(1, 4, 3, "north");
  ReadyAll({east, south, west, &north});
  // With the game ended first, the leaving takes the path outside a game: the normal reason,
  // OnExitNormal, and the record is removed at once instead of waiting for ArrangePlayer.
  table.Run([&] { logic.EndGame(nullptr, 0); });
  table.Clear();
  logic.calls.clear();
  table.Leave(north);
  EXPECT_FALSE(logic.IsLogicPlayer(1, 4));
  EXPECT_EQ(table.Records<msgPlayerLeave>(*east)[0].Reason, GB("正常离开"));
  EXPECT_THAT(logic.calls, ElementsAre("OnExitNormal 1-4"));
  // The start test ran again: three players are not enough.
  EXPECT_FALSE(logic.IsGameInProgress());
}

TEST_F(FrameworkTest, LeavingDuringAGameDependsOnWhetherThePlayerPlaysAndMayExitEarly) {
  // Someone who escapes keeps his record, sets the forced exit and is not announced yet. Someone
  // who gives up early keeps his record too but is announced at once. ArrangePlayer, tested
  // further down, removes both kinds of record after the game.
  struct Row {
    const char* what;
    bool playing;
    int canExitEarly;
    tagPlayerState state;  // after leaving; NONE: removed
    const char* reason;    // what the others hear, "" nothing
    const char* call;
  } const rows[] = {
      {"playing, no early exit", true, 0, PLAYER_STATE_ESCAPED, "", "OnExitForc 1-4"},
      {"playing, early exit", true, 1, PLAYER_STATE_GAVE_UP, "战败离开", "OnExitEarly 1-4"},
      {"not in the game", false, 0, PLAYER_STATE_NONE, "正常离开", "OnExitNormal 1-4"},
  };
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    game.canExitEarly = row.canExitEarly;
    host.Create(game, "");
    SeatUser& a = host.Sit(1, 1, 0, "a");
    SeatUser& b = host.Sit(1, 2, 1, "b");
    SeatUser& c = host.Sit(1, 3, 2, "c");
    SeatUser& d = host.Sit(1, 4, 3, "d");
    for (SeatUser* user : {&a, &b, &c, &d}) host.Post(*user, msgPlayerStart{});
    ASSERT_TRUE(game.IsGameInProgress());
    // The game goes on while this one state is changed, which gives a user who sits at the table
    // but takes no part.
    if (!row.playing) game.GetFrameworkPlayer(1u, 4u)->SetPlayState(PLAYER_STATE_SEATED);
    host.Clear();
    game.calls.clear();
    host.Leave(d);
    // The lookup gives null once the record is removed, and the next line counts that as
    // PLAYER_STATE_NONE so that it can be compared with the row.
    CFrameworkPlayer* const player = game.GetFrameworkPlayer(1u, 4u);
    EXPECT_EQ(player ? player->GetPlayState() : PLAYER_STATE_NONE, row.state) << row.what;
    const std::vector<msgPlayerLeave> leaves = host.Records<msgPlayerLeave>(a);
    // A missing leave record counts as the empty string, which is how the rows write it; the star
    // looks at the first character to see whether a reason is expected.
    EXPECT_EQ(leaves.empty() ? std::string() : std::string(leaves[0].Reason),
              *row.reason ? GB(row.reason) : std::string())
        << row.what;
    EXPECT_THAT(game.Calls("OnExit"), ElementsAre(row.call)) << row.what;
    EXPECT_EQ(game.GetForcedExit(), row.state == PLAYER_STATE_ESCAPED ? 1 : 0) << row.what;
  }
}

TEST_F(FrameworkTest, ALookerLeavingIsAnnouncedAndHandedToTheGame) {
  Create("");
  SeatThree();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  table.Clear();
  // A looker's leave carries no reason, and it reaches the game through OnLookerExit, not through
  // one of the OnExit calls made for players.
  table.Leave(looker);
  const std::vector<msgPlayerLeave> leaves = table.Records<msgPlayerLeave>(*east);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(+leaves[0].NumberID, 9u);
  EXPECT_STREQ(leaves[0].Reason, "");
  EXPECT_THAT(logic.Calls("OnLookerExit"), ElementsAre("OnLookerExit 2-9"));
}

TEST_F(FrameworkTest, ALeaveOrEntryOfANullUserOnlyWritesItsLine) {
  Create("");
  // Nobody sits at this table and Create has emptied the debug lines, so both lists below hold
  // just what these two calls produced.
  table.Run([&] {
    logic.onUserWillLeave(nullptr, 0, 0);
    logic.onUserEntered(nullptr, false);
  });
  EXPECT_THAT(table.debugLines,
              ElementsAre("OnUserWillLeave err,pUser is Null", "onUserEntered err,pUser is Null"));
  EXPECT_TRUE(table.packets.empty());
}

TEST_F(FrameworkTest, AfterAGameArrangePlayerSettlesEachPlayStateAsItSays) {
  // ESCAPED and GAVE_UP both free seat 3 through occupySeat and lose their record. Only the
  // escaped one is announced now, since one who gave up was already announced when he left. A
  // player in state NONE keeps his record and is handed to OnExitNormal.
  struct Row {
    tagPlayerState before;
    tagPlayerState after;  // NONE from another state: the record is gone
    const char* reason;    // what the others hear, "" nothing
    std::vector<std::string> calls;
    const char* gameCall;  // "" none
  } const rows[] = {
      {PLAYER_STATE_NONE, PLAYER_STATE_NONE, "", {}, "OnExitNormal 1-4"},
      {PLAYER_STATE_SEATED, PLAYER_STATE_SEATED, "", {}, ""},
      {PLAYER_STATE_READY, PLAYER_STATE_SEATED, "", {}, ""},
      {PLAYER_STATE_PLAYING, PLAYER_STATE_SEATED, "", {}, ""},
      {PLAYER_STATE_ESCAPED, PLAYER_STATE_NONE, "逃跑", {"occupySeat 3 0"}, ""},
      {PLAYER_STATE_GAVE_UP, PLAYER_STATE_NONE, "", {"occupySeat 3 0"}, ""},
  };
  for (const Row& row : rows) {
    FakeTable host;
    TestLogic game;
    host.Create(game, "");
    SeatUser& a = host.Sit(1, 1, 0, "a");
    host.Sit(1, 2, 1, "b");
    host.Sit(1, 3, 2, "c");
    host.Sit(1, 4, 3, "d");
    // The states are set directly, without ready records or a start. The fourth player then gets
    // the row's state, while the first stays PLAYING and has to come back as SEATED in each row.
    for (unsigned int number = 1; number <= 4; ++number) {
      game.GetFrameworkPlayer(1u, number)->SetPlayState(PLAYER_STATE_PLAYING);
    }
    game.GetFrameworkPlayer(1u, 4u)->SetPlayState(row.before);
    host.Clear();
    game.calls.clear();
    host.Run([&] { game.ArrangePlayer(); });
    const int state = row.before;
    EXPECT_FALSE(game.IsGameInProgress()) << state;
    EXPECT_EQ(game.GetFrameworkPlayer(1u, 1u)->GetPlayState(), PLAYER_STATE_SEATED) << state;
    CFrameworkPlayer* const player = game.GetFrameworkPlayer(1u, 4u);
    if (row.after == PLAYER_STATE_NONE && row.before != PLAYER_STATE_NONE) {
      EXPECT_EQ(player, nullptr) << state;
    } else {
      // This has to be an ASSERT, because the next line dereferences the player.
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(player->GetPlayState(), row.after) << state;
    }
    EXPECT_EQ(host.calls, row.calls) << state;
    const std::vector<msgPlayerLeave> leaves = host.Records<msgPlayerLeave>(a);
    EXPECT_EQ(leaves.empty() ? std::string() : std::string(leaves[0].Reason),
              *row.reason ? GB(row.reason) : std::string())
        << state;
    EXPECT_EQ(game.calls,
              *row.gameCall ? std::vector<std::string>{row.gameCall} : std::vector<std::string>{})
        << state;
  }
}

// ---- updates, breaks and lookers ----

TEST_F(FrameworkTest, AnUpdatedUserIsSentAgainToEverybody) {
  Create("");
  SeatThree();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  table.Clear();
  south->nick = "renamed";
  // The nick is changed before the call, which builds the records from the user as he is then. For
  // a player the others get data and play state, 4 and 5, but no new entry.
  table.Run([&] { logic.onUpdateUserInfo(south, 0); });
  EXPECT_STREQ(table.Records<msgPlayerData>(looker)[0].NickName, "renamed");
  EXPECT_THAT(table.Types(*east), ElementsAre(4, 5));
  table.Clear();
  looker.nick = "watcher";
  table.Run([&] { logic.onUpdateUserInfo(&looker, 0); });
  EXPECT_STREQ(table.Records<msgPlayerData>(*east)[0].NickName, "watcher");
  // The expected text is the plain literal, without GB: this debug line is not in the encoding
  // used for the texts inside records.
  EXPECT_THAT(table.debugLines, ElementsAre("玩家更新状态"));
}

TEST_F(FrameworkTest, AWireBreakTellsEverybodyHowLongToWait) {
  Create("");
  SeatThree();
  table.Clear();
  // The 150 seconds are told as whole minutes: 2, with the other 30 seconds dropped. Utf8 converts
  // the texts back so that they can be compared with source literals.
  table.Run([&] { logic.onUserWireBreak(south, 150); });
  const std::vector<msgMessageBox> boxes = table.Records<msgMessageBox>(*east);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0].Text), "south断线,请等待2分钟.");
  EXPECT_EQ(Utf8(boxes[0].Title), "【系统提示】");
  EXPECT_EQ(+boxes[0].Method, 64);
  EXPECT_EQ(+boxes[0].Color, 0xFFFF0000u);
}

TEST_F(FrameworkTest, ALookerIsAdmittedUnlessHeHoldsASeatHeHasNotGivenUp) {
  Create("");
  SeatThree();
  std::string reason;
  // AddLooker does not let the user in, so the admission test can be asked on its own. The second
  // user has the ids of south, who holds seat 1, and is refused until south's state is GAVE_UP.
  SeatUser& stranger = table.AddLooker(2, 9, 0, "s");
  SeatUser& player = table.AddLooker(1, 2, 0, "south");
  EXPECT_EQ(logic.onTestSeeerEnter(&stranger, 0, reason), 1);
  EXPECT_EQ(logic.onTestSeeerEnter(&player, 0, reason), 0);
  logic.GetFrameworkPlayer(1u, 2u)->SetPlayState(PLAYER_STATE_GAVE_UP);
  EXPECT_EQ(logic.onTestSeeerEnter(&player, 0, reason), 1);
  EXPECT_EQ(logic.onTestSeeerEnter(nullptr, 0, reason), 0);
  EXPECT_EQ(logic.onTestPlayerEnter(&stranger, 0, false, reason), 1);
}

// ---- receiving ----

TEST_F(FrameworkTest, PacketTypesAreRoutedByRange) {
  Create("");
  SeatThree();
  // Of the values tried, 257 and 65535 go to the game, 0 and 256 are refused, and 21 and 255 reach
  // neither the game nor the debug lines. A refusal writes two lines, the routing's own and then
  // the general one.
  struct Row {
    unsigned short type;
    bool toGame;
    bool refused;
  } const rows[] = {{0, false, true},   {255, false, false}, {256, false, true},
                    {257, true, false}, {21, false, false},  {65535, true, false}};
  for (const Row& row : rows) {
    table.Clear();
    logic.calls.clear();
    table.Deliver(*east, row.type, {1, 2, 3});
    EXPECT_EQ(logic.Calls("OnGamePacket").size(), row.toGame ? 1u : 0u) << row.type;
    if (row.refused) {
      EXPECT_THAT(table.debugLines,
                  ElementsAre("Rev error:xyid=" + std::to_string(row.type) + ",nLen=3",
                              "err_code:OnProcessPacket(userid=1-1,cmdid=" +
                                  std::to_string(row.type) + ",nLen=3)\n"));
    } else {
      EXPECT_TRUE(table.debugLines.empty()) << row.type;
    }
  }
  // A result of 0 from the game's handler also leads to the err_code line, but without the "Rev
  // error" line, which belongs to types the routing itself refuses.
  logic.gamePacketResult = 0;
  table.Clear();
  table.Deliver(*east, 539, {});
  EXPECT_THAT(table.debugLines,
              ElementsAre("err_code:OnProcessPacket(userid=1-1,cmdid=539,nLen=0)\n"));
  EXPECT_THAT(logic.calls.back(), "OnGamePacket 1-1 539 0");
}

TEST_F(FrameworkTest, AMalformedOrOversizedBodyIsDroppedWithOneLineAndChangesNothing) {
  Create("");
  SeatThree();
  // A whole msgPlayerStart body is three 32-bit values, 12 bytes, so the 5 bytes of the first row
  // end inside the second value. The last row is one byte over the limit.
  struct Row {
    const char* what;
    unsigned short type;
    std::vector<unsigned char> body;
  } const rows[] = {
      {"a ready cut short", msgPlayerStart::TYPE, {1, 0, 0, 0, 1}},
      {"a message box with a title as long as its field", msgMessageBox::TYPE,
       [] {
         std::vector<unsigned char> body(17, 0);
         body.push_back(64);
         body.insert(body.end(), 64, 'x');
         return body;
       }()},
      {"a body longer than the receive buffer", msgPlayerStart::TYPE,
       std::vector<unsigned char>(MAX_RECV_BODY + 1, 0)},
  };
  for (const Row& row : rows) {
    table.Clear();
    logic.calls.clear();
    table.Deliver(*east, row.type, row.body);
    EXPECT_EQ(table.debugLines.size(), 1u) << row.what;
    EXPECT_THAT(table.debugLines[0],
                HasSubstr("dropped(userid=1-1,cmdid=" + std::to_string(row.type)))
        << row.what;
    EXPECT_TRUE(table.packets.empty()) << row.what;
    EXPECT_TRUE(table.calls.empty()) << row.what;
    EXPECT_TRUE(logic.calls.empty()) << row.what;
    // East must still be SEATED: a ready record that is cut short or too long may not make him
    // ready.
    EXPECT_EQ(logic.GetFrameworkPlayer(1u, 1u)->GetPlayState(), PLAYER_STATE_SEATED) << row.what;
  }
  // A body of exactly the buffer's size still reaches the game.
  table.Deliver(*east, 600, std::vector<unsigned char>(MAX_RECV_BODY, 0));
  // The last figure is the body length, equal to MAX_RECV_BODY, so the limit itself is still
  // accepted. No clear is needed before this delivery, because the last dropped row left
  // logic.calls empty.
  EXPECT_THAT(logic.calls, ElementsAre("OnGamePacket 1-1 600 10240"));
}

TEST_F(FrameworkTest, SendersReachTheRightUsers) {
  Create("");
  SeatThree();
  SeatUser& atEast = table.Watch(2, 8, 0, "a");
  SeatUser& notEntered = table.Watch(2, 9, 0, "b");
  // He watches the same seat as atEast, yet the send to east's lookers passes him over because of
  // this value; the wider sends still reach him. The user atWest is left out there for watching
  // another seat.
  notEntered.clientEntered = 1;
  SeatUser& atWest = table.Watch(2, 10, 2, "c");
  struct Row {
    const char* what;
    std::function<void()> send;
    std::vector<const SeatUser*> reached;
  } const rows[] = {
      {"his lookers", [&] { logic.SendGamePacket_HisLooker(east, msgEnding{}); }, {&atEast}},
      {"all playing", [&] { logic.SendStreamPacket_AllPlaying(msgEnding{}); }, {east, south, west}},
      {"no self from a player",
       [&] { logic._SendToNoSelf(south, 11, "\0\0\0\0", 4); },
       {east, west, &atEast, &notEntered, &atWest}},
      {"no self from a looker",
       [&] { logic._SendToNoSelf(&notEntered, 11, "\0\0\0\0", 4); },
       {&atEast, &atWest, east, south, west}},
      {"one player", [&] { logic.SendGamePacket_OnePlayer(west, msgEnding{}); }, {west}},
      {"all",
       [&] { logic.SendStreamPacket_All(msgEnding{}); },
       {east, south, west, &atEast, &notEntered, &atWest}},
  };
  for (const Row& row : rows) {
    table.Clear();
    table.Run(row.send);
    // The recipients are compared as a list, so their order counts and a user reached twice would
    // fail the row. A send that leaves out a player goes to the seats first and then to the
    // lookers; one that leaves out a looker goes the other way round.
    std::vector<const SeatUser*> reached;
    for (const SentPacket& packet : table.packets) reached.push_back(packet.to);
    EXPECT_EQ(reached, row.reached) << row.what;
  }
}

TEST_F(FrameworkTest, ARecordThatDoesNotFitItsBodyIsNotSent) {
  Create("");
  SeatThree();
  table.Clear();
  msgPlayerLeave leave{};
  std::memset(leave.Reason, 'x', sizeof leave.Reason);  // no terminator
  // Three players are addressed but one line is expected, since the record fails while the packet
  // is made, before it goes to anybody.
  table.Run([&] { logic.SendStreamPacket_AllPlayer(leave); });
  EXPECT_TRUE(table.packets.empty());
  EXPECT_THAT(table.debugLines, ElementsAre("MakeStreamPacket: record 7 does not fit, not sent"));
}

TEST_F(FrameworkTest, LookupsFindUsersByIdsAndSeat) {
  Create("");
  SeatThree();
  SeatUser& looker = table.Watch(2, 9, 0, "looker");
  EXPECT_EQ(logic.GetPlayerUser(1u, 2u).get(), south);
  // The cast picks the overload that takes a seat: seat 2 is west, whereas the ids 1-2 above are
  // south. The lookups by ids keep the roles apart, so a looker is not found as a player, nor a
  // player as a looker.
  EXPECT_EQ(logic.GetPlayerUser(static_cast<short>(2)).get(), west);
  EXPECT_FALSE(logic.GetPlayerUser(2u, 9u));
  EXPECT_EQ(logic.GetLookerUser(2u, 9u).get(), &looker);
  EXPECT_FALSE(logic.GetLookerUser(1u, 2u));
}

}  // namespace
