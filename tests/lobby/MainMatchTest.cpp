// The main lobby's periodic matches on the test bed: the countdown rows by
// match state (seconds to start, running with the room's players, a passed
// end stored as ended, closed), the server-time answers (64-bit, an
// unreadable text dropped, a time after 2038), the answers to a sign-up,
// a cancel, a refusal and the match information, and the information
// panel's texts in local time.
#include "tests/lobby/MainFixture.h"

#include "lobby/sites/uiSitePanel.h"

#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using ::testing::Contains;
using ::testing::Not;

// The real match operations over the recording root.
class MatchMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("Matches.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  // This and the three overrides below go past the recording root to uiMain's own code. Operations
  // not named here, such as opening the rooms panel, are still only recorded in calls.
  int OnRespZQMatchInfo(int type, const std::string& text) override {
    return uiMain::OnRespZQMatchInfo(type, text);
  }
  void ShowZQMatchStartCountdown() override { uiMain::ShowZQMatchStartCountdown(); }
  void ShowZQMatchInfo(signed char show) override { uiMain::ShowZQMatchInfo(show); }
  void UpDateZQMatchSignupPlayerCnt() override { uiMain::UpDateZQMatchSignupPlayerCnt(); }

  using uiMain::m_bMatchInfoPending;
  using uiMain::m_llZQMatchSvrTime;
  using uiMain::m_mapZQMatchSecondsToStart;
  using uiMain::m_nCurGroupIndex;
  using uiMain::m_nCurRoomIndex;
  using uiMain::m_vecGroupRoomIndexes;
};

// Puts MatchMain in as the scene's root. The static_cast in main() relies on CreateRootGui making
// no other type.
class MatchScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new MatchMain(); }
  MatchMain* main() { return static_cast<MatchMain*>(GetFlowRoot()); }
};

// The two ids must agree with the "matchid" texts of the rooms in SetUp, which tie row 0 to match
// 7 and row 1 to match 8.
constexpr int MATCH_ID = 7;
constexpr int OTHER_MATCH_ID = 8;
constexpr long long START = 1700000000;  // 2023-11-15 06:13 at UTC+8

// The lobby counts down to signupEnd and shows it as the start time, while matchBegin serves as
// the end, here 5400 seconds or 90 minutes later.
ZQMatchInfo Match(int id, int state) {
  ZQMatchInfo match;
  match.matchId = id;
  match.state = state;
  match.signupEnd = START;
  match.matchBegin = START + 5400;
  return match;
}

// Sets up one group of two match rooms, both matches in state 1 and not signed up, and a panel
// with a row for each. The tests change the caches or the lobby's members, call one operation and
// read the row's widgets.
class MainMatchTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    GameDataCache& game = *GameDataCache::sharedCache();
    // The caches are shared by the whole process, so they are emptied here and again in TearDown.
    game.clearMobileGameListInfo();
    RoomInfoX weekly;
    weekly.text = "周赛";
    weekly.playerCount = 12;
    RoomInfoX daily;
    daily.text = "日赛";
    daily.playerCount = 3;
    game.setRoomInfos({weekly, daily});
    game.addGroupInfo(GroupInfoX{});
    game.addRoomInfoToGroupInfo(0, 0, weekly);
    game.addRoomInfoToGroupInfo(0, 1, daily);
    // The entries are added in the order of the rooms, because a row finds its match by position.
    game.addRoomExtOfGroup(0, {{"matchid", "7"}, {"matchappid", "70"}});
    game.addRoomExtOfGroup(0, {{"matchid", "8"}, {"matchappid", "80"}});
    LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
    lobby.cleanZQMatchInfo();
    lobby.addZQMatchId(MATCH_ID);
    lobby.addZQMatchId(OTHER_MATCH_ID);
    lobby.setZQMatchInfo(MATCH_ID, Match(MATCH_ID, 1));
    lobby.setZQMatchInfo(OTHER_MATCH_ID, Match(OTHER_MATCH_ID, 1));
    // A sub-id of 0 means not signed up; another value, such as the 1700 used below, means signed
    // up.
    lobby.setZQMatchSubid(MATCH_ID, 0);
    lobby.setZQMatchSubid(OTHER_MATCH_ID, 0);
    // Makes match 7 the current one, which the information panel shows.
    lobby.setZQMatchid(MATCH_ID);
    main = runLayer<MatchScene>()->main();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use both
    // pointers unchecked.
    ASSERT_NE(main, nullptr);
    panel = dynamic_cast<uiSitePanel*>(main->GetCfgGui("KW_SITE_PANEL"));
    ASSERT_NE(panel, nullptr);
    panel->SetRoomCount(2);
    // Drops what start-up recorded, so that a test sees only its own calls.
    main->calls.clear();
  }
  void TearDown() override {
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    LobbyDataCache::sharedCache()->cleanZQMatchInfo();
    MainTest::TearDown();
  }

  std::string rowState(unsigned row) const {
    return RecordingMain::WidgetText(panel->GetTextMatchStateInfo(row));
  }
  std::string rowInfo(unsigned row) const {
    return RecordingMain::WidgetText(panel->GetTextMatchInfo(row));
  }
  // Button 1 of a row is the sign-up button and button 2 the cancel button.
  bool shown(unsigned button, unsigned row) const { return panel->GetBtnEx(button, row)->IsRender(); }
  std::string text(const char* key) const { return RecordingMain::WidgetText(main->GetCfgGui(key)); }
  bool rendered(const char* key) const { return main->GetCfgGui(key)->IsRender(); }

  MatchMain* main = nullptr;
  uiSitePanel* panel = nullptr;
};

TEST_F(MainMatchTest, EachCountdownStepWritesTheRowsByMatchState) {
  struct Row {
    int state;
    long long toStart;
    long long serverTime;
    bool signedUp;
    const char* stateText;
    const char* infoText;
    long long toStartAfter;
    int storedState;
  };
  // The step counts first and writes afterwards: 3725 becomes 3724, which is 1 hour, 2 minutes and
  // 4 seconds. A count of 1 still shows "00:00:00", and one already at 0 shows a blank. States 2
  // and 3 run until the server time reaches the end: START + 5399 is still running, START + 5400
  // is stored as state 4. The 12 players are those of the weekly room.
  const Row rows[] = {
      {1, 3725, 0, false, "比赛开始倒计时", "01:02:04", 3724, 1},
      {1, 1, 0, true, "比赛开始倒计时", "00:00:00", 0, 1},
      {1, 0, 0, false, "", " ", 0, 1},
      {2, 50, START, false, "比赛进行中", "人数:12/299", 0, 2},
      {3, 0, START + 5399, true, "比赛进行中", "人数:12/299", 0, 3},
      {2, 0, START + 5400, false, "比赛已经结束", " ", 0, 4},
      {4, 9, 0, false, "比赛已经结束", " ", 0, 4},
      {0, 0, 0, false, "比赛已经关闭", " ", 0, 0},
      {5, 0, 0, true, "比赛已经关闭", " ", 0, 5},
      {9, 0, 0, false, "", " ", 0, 9},
  };
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + std::to_string(row.state) + " to start " + std::to_string(row.toStart));
    // Stored anew for each row, since the step can write an ended state back to the cache.
    lobby.setZQMatchInfo(MATCH_ID, Match(MATCH_ID, row.state));
    lobby.setZQMatchSubid(MATCH_ID, row.signedUp ? 1700 : 0);
    main->m_mapZQMatchSecondsToStart[MATCH_ID] = row.toStart;
    main->m_llZQMatchSvrTime = row.serverTime;

    main->ShowZQMatchStartCountdown();

    EXPECT_EQ(rowState(0), row.stateText);
    EXPECT_EQ(rowInfo(0), row.infoText);
    EXPECT_EQ(main->m_mapZQMatchSecondsToStart[MATCH_ID], row.toStartAfter);
    // The buttons depend on the sign-up alone, whatever the state of the match.
    EXPECT_EQ(shown(1, 0), !row.signedUp) << "sign-up button";
    EXPECT_EQ(shown(2, 0), row.signedUp) << "cancel button";
    ZQMatchInfo stored;
    ASSERT_TRUE(lobby.getZQMatchInfo(MATCH_ID, stored));
    EXPECT_EQ(stored.state, row.storedState);
  }
}

TEST_F(MainMatchTest, RowsOfOrdinaryRoomsAndUnknownMatchesStayUnchanged) {
  // Replaces the fixture's rooms: row 0 gets an empty match id, as an ordinary room has, and row 1
  // an id that the cache does not know.
  GameDataCache::sharedCache()->clearMobileGameListInfo();
  GameDataCache& game = *GameDataCache::sharedCache();
  game.setRoomInfos({RoomInfoX{}, RoomInfoX{}});
  game.addGroupInfo(GroupInfoX{});
  game.addRoomInfoToGroupInfo(0, 0, RoomInfoX{});
  game.addRoomInfoToGroupInfo(0, 1, RoomInfoX{});
  game.addRoomExtOfGroup(0, {{"matchid", ""}});
  game.addRoomExtOfGroup(0, {{"matchid", "99"}});
  // A marker text of three characters; it survives only if the step skips the row.
  panel->GetTextMatchStateInfo(0)->SetText("old", 3);
  panel->GetTextMatchStateInfo(1)->SetText("old", 3);

  main->ShowZQMatchStartCountdown();

  EXPECT_EQ(rowState(0), "old");
  EXPECT_EQ(rowState(1), "old");
}

TEST_F(MainMatchTest, AServerTimeSetsTheSecondsToEveryStartStillAhead) {
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  ZQMatchInfo past = Match(OTHER_MATCH_ID, 1);
  // This start lies 274 seconds before the server time sent below, so no new count may be set for
  // it.
  past.signupEnd = START - 4000;
  lobby.setZQMatchInfo(OTHER_MATCH_ID, past);
  main->m_mapZQMatchSecondsToStart[OTHER_MATCH_ID] = 42;

  // Type 4 carries the server time as decimal text. The start is 3726 seconds ahead, and the same
  // answer takes one step at once, so 3725 remain, shown as "01:02:05".
  main->OnRespZQMatchInfo(4, std::to_string(START - 3726));

  EXPECT_EQ(main->m_llZQMatchSvrTime, START - 3726);
  EXPECT_EQ(main->m_mapZQMatchSecondsToStart[MATCH_ID], 3725) << "one step already taken";
  EXPECT_EQ(rowInfo(0), "01:02:05");
  EXPECT_EQ(main->m_mapZQMatchSecondsToStart[OTHER_MATCH_ID], 41)
      << "a start already passed keeps its value; the step counts it down";
}

TEST_F(MainMatchTest, AServerTimeAfter2038CountsDownIn64Bits) {
  constexpr long long AFTER_2038 = 4102444800;  // 2100-01-01 00:00 UTC
  ZQMatchInfo late = Match(MATCH_ID, 1);
  // The time is beyond the largest signed 32-bit value, 2147483647. One second more than two hours
  // is left, so that the step taken with the answer ends on exactly "02:00:00".
  late.signupEnd = AFTER_2038 + 7201;
  LobbyDataCache::sharedCache()->setZQMatchInfo(MATCH_ID, late);

  main->OnRespZQMatchInfo(4, "4102444800");

  EXPECT_EQ(main->m_llZQMatchSvrTime, AFTER_2038);
  EXPECT_EQ(rowInfo(0), "02:00:00");
}

TEST_F(MainMatchTest, AnEmptyOrUnreadableServerTimeChangesNothing) {
  // The whole text has to be a number: a trailing letter, a leading space or a lone sign is
  // refused, and so are twenty digits, which do not fit into 64 bits.
  for (const char* text : {"", "12x", " 12", "x", "99999999999999999999", "-", "+"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // Neither value is 0, so a failed reading stored as 0 would be noticed, and a stray step would
    // turn 100 into 99.
    main->m_llZQMatchSvrTime = 5;
    main->m_mapZQMatchSecondsToStart[MATCH_ID] = 100;
    main->OnRespZQMatchInfo(4, text);
    EXPECT_EQ(main->m_llZQMatchSvrTime, 5);
    EXPECT_EQ(main->m_mapZQMatchSecondsToStart[MATCH_ID], 100) << "no countdown step either";
  }
}

TEST_F(MainMatchTest, ARecountStepsTheCountdown) {
  main->m_mapZQMatchSecondsToStart[MATCH_ID] = 61;
  // Type 5 needs no text and takes one step: 61 becomes 60, shown as one minute.
  EXPECT_EQ(main->OnRespZQMatchInfo(5, ""), 1);
  EXPECT_EQ(rowInfo(0), "00:01:00");
}

TEST_F(MainMatchTest, TheMatchInformationOpensThePendingRoomListOnce) {
  main->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
  // The flag stands for a room list that is held back until the match information has arrived.
  main->m_bMatchInfoPending = true;

  EXPECT_EQ(main->OnRespZQMatchInfo(11, ""), 1);
  EXPECT_FALSE(main->m_bMatchInfoPending);
  EXPECT_THAT(main->calls, Contains("ShowRoomsPanel 2 1"));
  // Opening the list also collects the room indexes of the group, here both rooms.
  EXPECT_EQ(main->m_vecGroupRoomIndexes, (std::vector<int>{0, 1}));

  main->calls.clear();
  // The first answer cleared the flag, so a repeated one must not open the list again.
  main->OnRespZQMatchInfo(11, "");
  EXPECT_THAT(main->calls, Not(Contains("ShowRoomsPanel 2 1")));
}

TEST_F(MainMatchTest, ASignUpOrCancelShowsItsBoxAndSwapsTheRowsButtons) {
  struct Row {
    int type;
    const char* text;
    bool signUpShown;
    const char* event;
  };
  for (const Row& row : {Row{1, "报名成功,谢谢您的参与!", false, "new 比赛场 (比赛报名成功)"},
                         Row{2, "取消报名成功", true, "new 比赛场 (取消报名成功)"}}) {
    SCOPED_TRACE(row.type);
    // Chooses the second row, whose buttons are the ones to swap.
    main->m_nCurRoomIndex = 1;
    collect.log.clear();
    LCCFunc& ui = *main;
    // Hidden for each row, because the box left open by the first would satisfy the check of the
    // second.
    ui.SetRender("ZQMatchMsgBox", 0);

    EXPECT_EQ(main->OnRespZQMatchInfo(row.type, ""), 1);

    EXPECT_EQ(text("MatchInfoText"), row.text);
    EXPECT_TRUE(rendered("ZQMatchMsgBox"));
    // After a sign-up only the cancel button is left, after a cancel only the sign-up button.
    EXPECT_EQ(shown(1, 1), row.signUpShown);
    EXPECT_EQ(shown(2, 1), !row.signUpShown);
    EXPECT_THAT(collect.log, Contains(row.event));
  }
}

TEST_F(MainMatchTest, ARefusalShowsTheLobbysTextAndAnEmptyOneNothing) {
  // The empty text comes first, while the box is still hidden; after the real refusal it would
  // prove nothing.
  main->OnRespZQMatchInfo(3, "");
  EXPECT_FALSE(rendered("KW_MSGBOX_HINT"));
  main->OnRespZQMatchInfo(3, "报名费不足");
  EXPECT_TRUE(rendered("KW_MSGBOX_HINT"));
  EXPECT_EQ(text("KW_TEXT_HINT"), "报名费不足");
  EXPECT_EQ(text("KW_TITLE_HINT"), "");
  EXPECT_EQ(main->OnRespZQMatchInfo(6, "x"), 1) << "other types do nothing";
}

// Sets the process's time zone for one scope and puts the old one back at its end, so that
// expected local times do not depend on the machine.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // flag keeps an unset variable apart from an empty one, so that the destructor can unset it
    // again.
    if (const char* old = std::getenv("TZ")) previous = old, had = true;
    setenv("TZ", zone, 1);
    // Makes the C library read the changed variable.
    tzset();
  }
  ~LocalZone() {
    had ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::string previous;
  bool had = false;
};

TEST_F(MainMatchTest, TheInformationPanelShowsTheCurrentMatchInLocalTime) {
  // In this notation the number is what is added to local time to reach UTC, so "CST-8" lies eight
  // hours ahead of UTC.
  const LocalZone zone("CST-8");
  ZQMatchInfo match = Match(MATCH_ID, 1);
  // The kind selects the text of what is paid, and signupType holds the amount. The break is in
  // seconds, so 300 shows as 5 minutes.
  match.startType = 3;
  match.kind = 2;
  match.signupType = 500;
  match.games = 4;
  match.breakTime = 300;
  match.minPlayers = 8;
  match.maxPlayers = 64;
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  lobby.setZQMatchInfo(MATCH_ID, match);
  // The current index goes through this list: entry 1 holds room 0, the weekly one. Used directly
  // as a room number, the 1 would give the daily room's name.
  main->m_vecGroupRoomIndexes = {1, 0};
  main->m_nCurRoomIndex = 1;

  main->ShowZQMatchInfo(1);

  EXPECT_TRUE(rendered("KW_ZQMATCHINFO_PANEL_BACK"));
  EXPECT_EQ(text("ZQMatchRoomName"), "周赛");
  EXPECT_EQ(text("ZQMatchStartTime"), "2023-11-15 06:13");
  EXPECT_EQ(text("ZQMatchEndTime"), "2023-11-15 07:43");
  EXPECT_EQ(text("ZQMatchType"), "人满或定时开赛");
  EXPECT_EQ(text("ZQMatchChangeSeatRule"), "每4局轮换位置");
  EXPECT_EQ(text("ZQMatchRestTime"), "5分钟");
  EXPECT_EQ(text("ZQMatchPlayerLimite"), "8-64人");
  EXPECT_EQ(text("ZQMatchSignupType"), "财富");
  EXPECT_EQ(text("ZQMatchSignupFee"), "500");
  // The count is written against maxPlayers.
  EXPECT_EQ(text("ZQMatchSignupCnt"), "0/64");

  main->ShowZQMatchInfo(0);
  EXPECT_FALSE(rendered("KW_ZQMATCHINFO_PANEL_BACK"));
}

TEST_F(MainMatchTest, ThePanelsTypesFeeAndTimesAfter2038) {
  // With no offset, the expected texts are the plain UTC dates of the numbers below.
  const LocalZone zone("UTC0");
  struct Row {
    int startType;
    int kind;
    int fee;
    const char* type;
    const char* signup;
    const char* feeText;
  };
  // The order of the rows matters: start type 7 and kind 9 are unknown and keep the text that the
  // row before them wrote. A fee of 0 or less shows as free, and 1 is the first to appear as a
  // number.
  const Row rows[] = {{1, 1, 0, "定时开赛", "无", "免费"},
                      {2, 3, -5, "定人开赛", "道具", "免费"},
                      {7, 4, 1, "定人开赛", "第三方扣费", "1"},
                      {7, 9, 2, "定人开赛", "第三方扣费", "2"}};
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.startType);
    ZQMatchInfo match = Match(MATCH_ID, 1);
    match.startType = row.startType;
    match.kind = row.kind;
    match.signupType = row.fee;
    match.signupEnd = 4102444800;
    // One day, one hour and one minute after the start, which gives 01:01 on the second of
    // January.
    match.matchBegin = 4102444800 + 86400 + 3660;
    lobby.setZQMatchInfo(MATCH_ID, match);
    main->ShowZQMatchInfo(1);
    EXPECT_EQ(text("ZQMatchType"), row.type) << "other values leave the text";
    EXPECT_EQ(text("ZQMatchSignupType"), row.signup);
    EXPECT_EQ(text("ZQMatchSignupFee"), row.feeText);
    EXPECT_EQ(text("ZQMatchStartTime"), "2100-01-01 00:00");
    EXPECT_EQ(text("ZQMatchEndTime"), "2100-01-02 01:01");
  }
}

TEST_F(MainMatchTest, AnUnknownMatchLeavesThePanelAndTheCount) {
  // No match information is stored for 99, so neither call has anything to show: the panel stays
  // hidden and the marker text stays in place.
  LobbyDataCache::sharedCache()->setZQMatchid(99);
  LCCFunc& ui = *main;
  ui.SetText("ZQMatchSignupCnt", "old");
  main->ShowZQMatchInfo(1);
  main->UpDateZQMatchSignupPlayerCnt();
  EXPECT_FALSE(rendered("KW_ZQMATCHINFO_PANEL_BACK"));
  EXPECT_EQ(text("ZQMatchSignupCnt"), "old");
}

}  // namespace
