// The ruleset's main lobby on the test bed: the extension look-up, the
// marquee's forms, the default groups, the match order by state and start
// time, the rooms view's rows, the countdown and its calibration on the
// clock, the strip's slide at frame 80, every command (the second close
// button as the first, a group's identity and frame, the arrows, both
// room lists through the match order, the score and the shade) and the
// answers about matches and rooms.
#include "tests/lobby/MainExFixture.h"

#include "lobby/mainex/FindExtValue.h"
#include "lobby/sites/uiSitePanelEx.h"

#include "app/flow/CSceneFlow.h"
#include "client/UserIds.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The edge case of the match order: two open matches starting at 500 and
// 300 and a running one list the running one, then 300, then 500.
const std::vector<ExRoom> kMatches = {
    {"五百", 71, 1, 500}, {"三百", 72, 1, 300}, {"进行", 73, 2, 900}};

// "a" is in both maps and yields the first one's "1"; "b" is only in the second, so the search
// must go on past a map without the key. A key that is not found leaves the caller's value as it
// was.
TEST(FindExtValueTest, TheFirstMapHoldingTheKeyAnswers) {
  const std::vector<std::map<std::string, std::string>> exts = {{{"a", "1"}}, {{"b", "2"}, {"a", "3"}}};
  struct Row {
    const char* key;
    bool found;
    const char* value;
  };
  for (const Row& row : {Row{"a", true, "1"}, Row{"b", true, "2"}, Row{"c", false, "kept"}, Row{"", false, "kept"}}) {
    SCOPED_TRACE(row.key);
    std::string value = "kept";
    EXPECT_EQ(FindExtValue(row.key, value, exts), row.found);
    EXPECT_EQ(value, row.value);
  }
  std::string value = "kept";
  EXPECT_FALSE(FindExtValue("a", value, {}));
}

// The input is cut at "###": two parts are a number and a text, three put a colour between them.
// The result is text|colour|number, with 0xffffffff when no colour is given and 999999999 in place
// of a 0. Because '|' separates the result's fields, a '|' inside a part becomes full-width, as
// does '%': "1###50%|off" gives "50％｜off|0xffffffff|1". One part or four give an empty message.
TEST(MarqueeMessageTest, TwoOrThreePartsMakeTheMessageAndServerTextsCarryNoFields) {
  struct Row {
    const char* info;
    const char* message;
  };
  const Row rows[] = {
      {"5###欢迎光临", "欢迎光临|0xffffffff|5"},
      {"0###欢迎光临", "欢迎光临|0xffffffff|999999999"},
      {"2###0xff00ff00###新赛季", "新赛季|0xff00ff00|2"},
      {"0###0xff00ff00###新赛季", "新赛季|0xff00ff00|999999999"},
      {"1###50%|off", "50％｜off|0xffffffff|1"},
      {"1|9###a%sb", "a％sb|0xffffffff|1｜9"},
      {"只有一段", ""},
      {"1###2###3###4", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.info);
    EXPECT_EQ(uiMainEx::MarqueeMessage(row.info), row.message);
  }
}

TEST_F(MainExTest, ScenesOneAndTwoBothBuildTheRulesetsRoot) {
  for (const bool mainGroup : {true, false}) {
    // The scene id follows this flag, so it is set before the layer runs. It is static, hence the
    // reset at the end.
    CSceneFlow::ms_sceneData.mainGroup = mainGroup;
    ExScene* layer = runLayer<ExScene>();
    ASSERT_NE(dynamic_cast<uiMainEx*>(layer->GetRootGui()), nullptr);
    EXPECT_EQ(layer->GetSceneID(), mainGroup ? 1 : 2);
  }
  CSceneFlow::ms_sceneData = {};
}

TEST_F(MainExTest, CreationHidesBothCloseButtonsAndFitsTheGroupsWindow) {
  ExMain* main = runEx();
  EXPECT_FALSE(main->shown("KW_BTN_ROOM_CLOSE"));
  EXPECT_FALSE(main->shown("KW_BTN_ROOM_CLOSE02"));
  // The crop reference's parent is 900 wide; the window keeps its height.
  EXPECT_FLOAT_EQ(main->GetCfgGui("KW_CROP_SITE")->GetGuiW(), 900);
  EXPECT_FLOAT_EQ(main->GetCfgGui("KW_CROP_SITE")->GetGuiH(), 120);
}

TEST_F(MainExTest, WithoutGroupsTheSceneDatasDefaultGroupsFillTheRow) {
  // SetUp left the game list empty, and the scene data is filled before the screen is created,
  // because creation copies these groups into the cache and the row.
  CSceneFlow::ms_sceneData = {};
  ISceneFlow::SFGroupInfo single;
  single.kind = 0;
  single.base = "单机";
  single.limit = 0;
  ISceneFlow::SFGroupInfo online;
  online.kind = 1;
  online.base = "底100";
  online.limit = 2000;
  CSceneFlow::ms_sceneData.groups = {single, online};
  ExMain* main = runEx();
  std::vector<GroupInfoX> groups;
  GameDataCache::sharedCache()->getGroupInfos(groups);
  ASSERT_EQ(groups.size(), 2u);
  auto* panel = dynamic_cast<uiRoomGroupPanel*>(main->GetCfgGui("KW_ROOM_GROUP_PANEL"));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetGroupCount(), 2u);
  EXPECT_EQ(panel->GetTypeIndex(0), 0);
  EXPECT_EQ(panel->GetTypeIndex(1), 1);
  // The base text reads as written in the scene data, as a game list's does.
  EXPECT_EQ(main->text(panel->GetTextBase(0)), "单机");
  EXPECT_EQ(main->text(panel->GetTextBase(1)), "底100");
  EXPECT_EQ(main->text(panel->GetTextLimit(1)), "2000");
  CSceneFlow::ms_sceneData = {};
}

TEST_F(MainExTest, TheSitesMarqueeShowsTheGamesText) {
  // The text must be in the cache before the screen is created. It has the two-part form that
  // MarqueeMessage accepts.
  GameDataCache::sharedCache()->addGameExts({{"ZoumadengInfo", "1###welcome"}});
  addGroup(1, 1, {{"房", 0}});
  ExMain* main = runEx();
  EXPECT_TRUE(main->shown("ZOUMADENG_SITE_TIPS"));
}

// Each expected entry is a room index, listed by position on the screen. In the second row all
// starts are equal, so the state alone decides: states 0, 4, 3, 5, 1, 2 give the order 5, 2, 4, 1,
// 3, 0. In the third, start 100 comes first, the two 400s keep their list order, and start 0 goes
// last.
TEST_F(MainExTest, MatchRoomsAreOrderedByStateThenStartTime) {
  struct Row {
    std::vector<ExRoom> rooms;
    std::vector<short> order;
  };
  const Row rows[] = {
      {kMatches, {2, 1, 0}},
      // Running, full, open, ended, shut, closed.
      {{{"关", 81, 0, 1}, {"结", 82, 4, 1}, {"满", 83, 3, 1}, {"停", 84, 5, 1}, {"开", 85, 1, 1}, {"进", 86, 2, 1}},
       {5, 2, 4, 1, 3, 0}},
      // A tie keeps the earlier position; a start of 0 never wins.
      {{{"甲", 91, 1, 400}, {"乙", 92, 1, 400}, {"丙", 93, 1, 0}, {"丁", 94, 1, 100}}, {3, 0, 1, 2}},
      // Ordinary rooms take no place.
      {{{"普", 0}, {"赛", 95, 1, 10}}, {1}},
  };
  ExMain* main = runEx();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rooms.front().name);
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    addGroup(1, 1, row.rooms);
    // The order is made for the current group; no tap has chosen one here, so it is set by hand.
    main->m_nCurGroupIndex = 0;
    main->OnMakeMatchRoomOrder();
    EXPECT_EQ(main->m_vecMatchRoomOrder, row.order);
  }
  // Positions and room indexes translate both ways; past the order's end
  // a position is 0 and an absent index stands for itself.
  EXPECT_EQ(main->GetOrderIndexFromUIIdx(0), 1);
  // The last row left the order {1}: position 0 is room 1, and position 1 is already past the end.
  EXPECT_EQ(main->GetOrderIndexFromUIIdx(1), 0);
  EXPECT_EQ(main->GetOrderedIndexFromOrder(1), 0);
  // Room 0 is an ordinary room and so has no place in the order; its 0 is the index handed back,
  // not a position found. Index 9 shows the same more plainly.
  EXPECT_EQ(main->GetOrderedIndexFromOrder(0), 0);
  EXPECT_EQ(main->GetOrderedIndexFromOrder(9), 9);
}

TEST_F(MainExTest, EveryPartOfAMatchRowFollowsTheMatchOrder) {
  addGroup(1, 1, kMatches);
  // addGroup sets the sub id of each match room to 0, so this has to follow it. A sub id other
  // than 0 marks the match as signed up for, and it must be there before showGroup fills the rows.
  LobbyDataCache::sharedCache()->setZQMatchSubid(72, 5);
  ExMain* main = runEx();
  showGroup(*main);
  auto* list = dynamic_cast<uiSitePanelEx*>(main->GetCfgGui("KW_SITE_PANEL2"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsRender());
  EXPECT_FALSE(main->shown("KW_SITE_PANEL"));
  const char* names[] = {"进行", "三百", "五百"};
  for (unsigned p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(main->text(list->GetTextName(p)), names[p]);
    // The fixture stores this text as GB18030 while the expected one is UTF-8, so the check covers
    // the conversion as well as the order.
    EXPECT_EQ(main->text(list->GetPriseInfo(p)), std::string("奖") + names[p]);
    // Only "三百" is signed up for: its row shows cancel, the others sign up.
    EXPECT_EQ(list->GetBtnEx(2, p)->IsRender(), p == 1);
    EXPECT_EQ(list->GetBtnEx(1, p)->IsRender(), p != 1);
  }
}

TEST_F(MainExTest, AnOrdinaryRowShowsItsPlayersAndTheFullMark) {
  // A match id of 0 makes both rooms ordinary, so they go to KW_SITE_PANEL and keep their list
  // order. The last two numbers are players and places: 4 of 4 gets the full mark, 1 of 4 does
  // not.
  addGroup(1, 1, {{"满", 0, 0, 0, 4, 4}, {"空", 0, 0, 0, 1, 4}});
  ExMain* main = runEx();
  showGroup(*main);
  auto* list = dynamic_cast<uiSitePanel*>(main->GetCfgGui("KW_SITE_PANEL"));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(main->shown("KW_SITE_PANEL2"));
  EXPECT_EQ(main->text(list->GetTextInfo(0)), "（ 4 人 ）");
  EXPECT_EQ(main->text(list->GetTextInfo(1)), "（ 1 人 ）");
  EXPECT_TRUE(list->GetMaxLogo(0)->IsRender());
  EXPECT_FALSE(list->GetMaxLogo(1)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(1, 0)->IsRender());
}

TEST_F(MainExTest, TheCountdownRunsEachSecondAndCalibratesEveryTenth) {
  addGroup(1, 1, kMatches);
  ExMain* main = runEx();
  showGroup(*main);
  auto* list = dynamic_cast<uiSitePanel*>(main->GetCfgGui("KW_SITE_PANEL2"));
  ASSERT_NE(list, nullptr);
  // 3726 seconds are 1 h 2 min 6 s, so the first tick shows 01:02:05. Match 71 has one second
  // left: that tick brings it to 00:00:00 and the next one takes it past its start.
  main->m_mapZQMatchSecondsToStart[72] = 3726;
  main->m_mapZQMatchSecondsToStart[71] = 1;
  main->m_bZQMatchCountdown = true;
  advance(1000);
  frame();
  // "三百" is at position 1 of the order, "五百" at 2, the running one at 0.
  EXPECT_EQ(main->text(list->GetTextMatchInfo(1)), "01:02:05");
  EXPECT_EQ(main->text(list->GetTextMatchStateInfo(1)), "比赛开始倒计时");
  EXPECT_EQ(main->text(list->GetTextMatchInfo(2)), "00:00:00");
  EXPECT_EQ(main->text(list->GetTextMatchStateInfo(0)), "比赛进行中");
  EXPECT_EQ(main->text(list->GetTextMatchInfo(0)), "人数:0/299");
  // 400 ms after a tick nothing may change; the 600 ms that follow complete the second, and only
  // then does the text go on to 01:02:04.
  advance(400);
  frame();
  EXPECT_EQ(main->text(list->GetTextMatchInfo(1)), "01:02:05");
  advance(600);
  frame();
  EXPECT_EQ(main->text(list->GetTextMatchInfo(1)), "01:02:04");
  // Past its start an open match shows no countdown.
  EXPECT_EQ(main->text(list->GetTextMatchInfo(2)), " ");
  EXPECT_EQ(main->text(list->GetTextMatchStateInfo(2)), "");
  EXPECT_THAT(relay.calls, Not(Contains("CalibrationZQMatchSvrTime")));
  // Two seconds have been counted so far, so these eight rounds end on the tenth, the one that
  // asks for the server's time.
  for (int second = 3; second <= 10; ++second) {
    advance(1000);
    frame();
  }
  EXPECT_THAT(relay.calls, Contains("CalibrationZQMatchSvrTime"));
}

// Button 1 signs up, 2 cancels and 3 shows the match's information. Only in state 1 does the
// sign-up matter, choosing between buttons 1 and 2; every other state shows button 3 alone. A full
// match (3) reads like a running one (2), and 0 and 5 both read as closed.
TEST_F(MainExTest, ARowsButtonsAndTextsFollowItsMatchsState) {
  struct Row {
    int state;
    bool signedUp;
    const char* stateText;
    bool signUp;
    bool cancel;
    bool info;
  };
  const Row rows[] = {
      {1, false, "比赛开始倒计时", true, false, false}, {1, true, "比赛开始倒计时", false, true, false},
      {2, false, "比赛进行中", false, false, true},      {3, true, "比赛进行中", false, false, true},
      {4, false, "比赛已经结束", false, false, true},    {0, false, "比赛已经关闭", false, false, true},
      {5, true, "比赛已经关闭", false, false, true},
  };
  ExMain* main = runEx();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + (row.signedUp ? " signed up" : ""));
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    addGroup(1, 1, {{"赛", 61, row.state, 100}});
    LobbyDataCache::sharedCache()->setZQMatchSubid(61, row.signedUp ? 1 : 0);
    showGroup(*main);
    // Every row gets 60 seconds left, yet only state 1 may show the countdown's text. The direct
    // call below refreshes the row without moving the clock.
    main->m_mapZQMatchSecondsToStart[61] = 60;
    main->ShowZQMatchStartCountdown();
    auto* list = dynamic_cast<uiSitePanel*>(main->GetCfgGui("KW_SITE_PANEL2"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(main->text(list->GetTextMatchStateInfo(0)), row.stateText);
    EXPECT_EQ(list->GetBtnEx(1, 0)->IsRender(), row.signUp);
    EXPECT_EQ(list->GetBtnEx(2, 0)->IsRender(), row.cancel);
    EXPECT_EQ(list->GetBtnEx(3, 0)->IsRender(), row.info);
  }
}

TEST_F(MainExTest, AtFrameEightyTheStripSlidesBackOnce) {
  ExMain* main = runEx();
  // The arrows start the opposite way round from what the slide leaves, so that the swap can be
  // seen.
  main->GetCfgGui("GROUP_BTNS_ARROW_LEFT")->SetRender(FALSE);
  main->GetCfgGui("GROUP_BTNS_ARROW_RIGHT")->SetRender(TRUE);
  while (main->m_nFrameCount < uiMainEx::STRIP_SLIDE_FRAME - 1) frame();
  EXPECT_TRUE(main->shown("GROUP_BTNS_ARROW_RIGHT"));
  // This frame brings the counter to STRIP_SLIDE_FRAME; one frame earlier the right arrow was
  // still showing.
  frame();
  EXPECT_TRUE(main->shown("GROUP_BTNS_ARROW_LEFT"));
  EXPECT_FALSE(main->shown("GROUP_BTNS_ARROW_RIGHT"));
  // Once the slide ends the strip stands at the right reference.
  frames(40);
  EXPECT_FLOAT_EQ(main->GetCfgGui("GROUP_BTNS")->GetStartPosX(),
                  main->GetCfgGui("GROUP_BTNS_RIGHT_REF")->GetStartPosX());
  main->click("GROUP_BTNS_ARROW_LEFT");
  EXPECT_FALSE(main->shown("GROUP_BTNS_ARROW_LEFT"));
  EXPECT_TRUE(main->shown("GROUP_BTNS_ARROW_RIGHT"));
  frames(60);
  // The counter stops one past LAST_COUNTED_FRAME. The arrows are still as the click left them, so
  // the slide did not run a second time.
  EXPECT_EQ(main->m_nFrameCount, uiMainEx::LAST_COUNTED_FRAME + 1);
  EXPECT_TRUE(main->shown("GROUP_BTNS_ARROW_RIGHT"));
}

TEST_F(MainExTest, TheSecondCloseButtonClosesTheRoomsViewAsTheFirst) {
  for (const char* key : {"KW_BTN_ROOM_CLOSE", "KW_BTN_ROOM_CLOSE02"}) {
    SCOPED_TRACE(key);
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    addGroup(1, 1, kMatches);
    ExMain* main = runEx();
    showGroup(*main);
    // The match frame, the first close button and the countdown are all switched on by hand, so
    // that each check after the click sees a real change.
    main->OnChangeSiteBack(true);
    main->GetCfgGui("KW_BTN_ROOM_CLOSE")->SetRender(TRUE);
    main->m_bZQMatchCountdown = true;
    main->click(key);
    EXPECT_FALSE(main->shown("KW_BTN_ROOM_CLOSE"));
    EXPECT_FALSE(main->shown("KW_BTN_ROOM_CLOSE02"));
    EXPECT_FALSE(main->shown("MATCH_MAIN_BACK"));
    EXPECT_TRUE(main->shown("COMMON_SITE_TOPBACK01"));
    // The base's own closing ran too: the view is gone, the countdown stops.
    EXPECT_FALSE(main->shown("KW_CROP_ROOM"));
    EXPECT_FALSE(main->m_bZQMatchCountdown);
  }
}

TEST_F(MainExTest, TheBackKeyClosesAnOpenRoomsViewFirst) {
  addGroup(1, 1, {{"房", 0}});
  ExMain* main = runEx();
  showGroup(*main);
  main->GetCfgGui("KW_BTN_ROOM_CLOSE")->SetRender(TRUE);
  // The flag is static, so it is cleared before the first press and again at the end. The first
  // press must close the view and leave the flag alone; only the second may set it.
  SceneCommon::ms_bNotify = false;
  scene->keyBackClicked();
  EXPECT_FALSE(main->shown("KW_CROP_ROOM"));
  EXPECT_FALSE(main->shown("KW_BTN_ROOM_CLOSE"));
  EXPECT_FALSE(SceneCommon::ms_bNotify);
  // With the view closed the back key asks to leave.
  scene->keyBackClicked();
  EXPECT_TRUE(SceneCommon::ms_bNotify);
  SceneCommon::ms_bNotify = false;
}

// A kind-0 group plays under id 1 and brand 1, while a kind-1 group keeps the 1001 and 7 that the
// fixture's SetUp stored. Match rooms bring the match frame and leave the first close button
// hidden; an ordinary room does the reverse.
TEST_F(MainExTest, AChosenGroupSetsThePlayersIdentityAndItsFrame) {
  struct Row {
    int kind;
    std::vector<ExRoom> rooms;
    int id;
    int brand;
    bool matchFrame;
    bool closeShown;
  };
  const Row rows[] = {
      {0, {}, 1, 1, false, false},
      {1, {{"房", 0}}, 1001, 7, false, true},
      {1, kMatches, 1001, 7, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind + 10 * static_cast<int>(row.rooms.size()));
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    addGroup(row.kind, 1, row.rooms);
    ExMain* main = runEx();
    // Both are zeroed after the screen is up, so the values checked below must come from the tap.
    numid = 0;
    brandid = 0;
    main->click("KW_ROOM_GROUP_PANEL", 0, 0);
    frames(25);
    EXPECT_EQ(numid, row.id);
    EXPECT_EQ(brandid, row.brand);
    EXPECT_EQ(main->shown("MATCH_MAIN_BACK"), row.matchFrame);
    EXPECT_EQ(main->shown("COMMON_SITE_TOPBACK01"), !row.matchFrame);
    EXPECT_EQ(main->shown("KW_BTN_ROOM_CLOSE"), row.closeShown);
  }
}

// A click carries a part and a position on the screen, and the position has to go through the
// match order before a room is touched. Part 1 at position 1 is room 1 and so signs up for match
// 72; part 2 at position 2 is room 0 and cancels match 71. Part 0 asks to enter: an open match
// shows its information, and a running one without a sign-up is refused with a box.
TEST_F(MainExTest, ARoomButtonActsOnTheRoomItsRowShows) {
  struct Row {
    std::uint32_t part;
    unsigned position;
    const char* lobbyCall;  // null: none
    const char* screenCall;
  };
  // Order: position 0 "进行" (room 2), 1 "三百" (room 1), 2 "五百" (room 0).
  const Row rows[] = {
      {1, 1, "SignupZQMatch 72", nullptr},
      {2, 2, "CancleSignupZQMatch 71", nullptr},
      {3, 0, nullptr, "ShowZQMatchInfo 1"},
      {1, 0, nullptr, "box /本场比赛已开始,请稍后报下一场."},
      {0, 1, nullptr, "ShowZQMatchInfo 1"},
      {0, 0, nullptr, "box /您没有报名该场比赛"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.part) + " at " + std::to_string(row.position));
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    // The same match ids are added again for every row, so the records of the round before are
    // dropped first.
    LobbyDataCache::sharedCache()->cleanZQMatchInfo();
    addGroup(1, 1, kMatches);
    ExMain* main = runEx();
    showGroup(*main);
    // Creating the screen and filling the list may record calls of their own; only those of the
    // click should count.
    relay.calls.clear();
    main->calls.clear();
    main->click("KW_SITE_PANEL2", row.part, row.position);
    if (row.lobbyCall) {
      EXPECT_THAT(relay.calls, Contains(row.lobbyCall));
    } else {
      EXPECT_THAT(relay.calls, Not(Contains(testing::HasSubstr("ZQMatch"))));
    }
    if (row.screenCall) {
      EXPECT_THAT(main->calls, Contains(row.screenCall));
    }
    // The screen keeps the room's index in the group, not the position clicked: position 0 is
    // stored as 2.
    EXPECT_EQ(main->m_nCurRoomIndex, main->GetOrderIndexFromUIIdx(static_cast<short>(row.position)));
  }
}

TEST_F(MainExTest, ASignedUpRunningMatchIsEnteredAndAnUnknownOneAnswersZero) {
  addGroup(1, 1, kMatches);
  // With a sign-up for running match 73, the same click that was refused without one joins.
  // JoinRoom gets room index 2, not position 0.
  LobbyDataCache::sharedCache()->setZQMatchSubid(73, 3);
  ExMain* main = runEx();
  showGroup(*main);
  main->click("KW_SITE_PANEL2", 0, 0);
  EXPECT_THAT(main->calls, Contains("JoinRoom 2"));
  GameDataCache::sharedCache()->clearMobileGameListInfo();
  GameDataCache::sharedCache()->setGroupInfos({});
  // The final false leaves match 401 without a record in the lobby cache, although its id is
  // listed. Each part must then return 0 and call neither the screen nor the relay.
  addGroup(1, 1, {{"无", 401, 1, 10, 0, 4, false}});
  showGroup(*main);
  for (const std::uint32_t part : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(part);
    main->calls.clear();
    relay.calls.clear();
    EXPECT_EQ(main->click("KW_SITE_PANEL2", part, 0), 0);
    EXPECT_TRUE(main->calls.empty());
    EXPECT_TRUE(relay.calls.empty());
  }
}

TEST_F(MainExTest, TheScoreGoesToTheStoreOrToTheLoginAndTheShadeClosesTheAnnouncements) {
  ExMain* main = runEx();
  LobbyDataCache::sharedCache()->setSrsState(-2);
  main->command(GUICMD_BUTTON, "USER_SCORE", 0, 0);
  EXPECT_THAT(main->calls, Contains("ShowLoginPanel 1"));
  // The log is not cleared in between, so this check for absence has to come before the second
  // command, which writes the entry.
  EXPECT_THAT(collect.log, Not(Contains("first 房间 商城")));
  LobbyDataCache::sharedCache()->setSrsState(1);
  main->command(GUICMD_BUTTON, "USER_SCORE", 0, 0);
  EXPECT_THAT(collect.log, Contains("first 房间 商城"));
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 11);
  main->calls.clear();
  // The shade's first value decides: 1 leaves the announcements open, 2 closes them and hides the
  // shade.
  main->command(GUICMD_BUTTON, "AnnounceGreyBacK", 1, 0);
  EXPECT_THAT(main->calls, Not(Contains("ShowAnnoucement 0")));
  main->command(GUICMD_BUTTON, "AnnounceGreyBacK", 2, 0);
  EXPECT_THAT(main->calls, Contains("ShowAnnoucement 0"));
  EXPECT_FALSE(main->shown("AnnounceGreyBacK"));
  main->click("KW_DEFEND_BOX_OK");
  EXPECT_FALSE(main->shown("KW_DEFEND_STOPGAME_HINT"));
}

TEST_F(MainExTest, AnAcceptedSignUpOrCancelTurnsTheRowsButtons) {
  addGroup(1, 1, kMatches);
  ExMain* main = runEx();
  showGroup(*main);
  main->m_mapZQMatchSecondsToStart[72] = 100;
  main->ShowZQMatchStartCountdown();
  // The click only sends the request; the answers are given by hand below. They carry a code and a
  // text but no match id, so the row to turn is the one clicked last.
  main->click("KW_SITE_PANEL2", 1, 1);  // sign up for "三百", at position 1
  ASSERT_THAT(relay.calls, Contains("SignupZQMatch 72"));
  auto* list = dynamic_cast<uiSitePanel*>(main->GetCfgGui("KW_SITE_PANEL2"));
  ASSERT_NE(list, nullptr);
  // Code 1 accepts the sign-up and swaps button 1 for button 2 at position 1; code 2 accepts the
  // cancel and swaps them back.
  main->OnRespZQMatchInfo(1, "");
  EXPECT_EQ(main->text(main->GetCfgGui("MatchInfoText")), "报名成功,谢谢您的参与!");
  EXPECT_TRUE(main->shown("ZQMatchMsgBox"));
  EXPECT_FALSE(list->GetBtnEx(1, 1)->IsRender());
  EXPECT_TRUE(list->GetBtnEx(2, 1)->IsRender());
  main->OnRespZQMatchInfo(2, "");
  EXPECT_EQ(main->text(main->GetCfgGui("MatchInfoText")), "取消报名成功");
  EXPECT_TRUE(list->GetBtnEx(1, 1)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(2, 1)->IsRender());
  main->calls.clear();
  main->OnRespZQMatchInfo(3, "名额已满");
  // Any other text from the server goes into one message box, and nothing else may be called.
  EXPECT_THAT(main->calls, ElementsAre("box /名额已满"));
}

// The hint needs all three: code 1, 3 or 8, a text that is not empty, and a player without wins.
// Each row that expects no hint breaks just one of these.
TEST_F(MainExTest, AFirstLoginsRefusedRoomGetsTheGiftHint) {
  struct Row {
    int code;
    const char* text;
    int wins;
    bool hint;
  };
  const Row rows[] = {{3, "人满", 0, true}, {1, "人满", 0, true}, {8, "人满", 0, true}, {2, "人满", 0, false},
                      {3, "", 0, false},    {3, "人满", 1, false}, {9, "人满", 0, false}};
  ExMain* main = runEx();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.code) + " " + row.text + " " + std::to_string(row.wins));
    PlayerInfoX player;
    player.brandId = 7;
    player.numericId = 1001;
    player.wins = row.wins;
    // The record is deleted and added again so that it holds this row's wins. Brand 7 and id 1001
    // are those the fixture stored as the player's own.
    LobbyDataCache::sharedCache()->deletePlayer(7, 1001);
    LobbyDataCache::sharedCache()->addPlayer(player);
    main->calls.clear();
    main->OnRespRoom(row.code, row.text);
    // Only the box with exactly this title and text is counted, so a refusal shown in other words
    // does not disturb the rows that expect no hint.
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(),
                         "box 进入房间失败/首次登录赠送大量开心豆,请再次点击进入房间。"),
              row.hint ? 1 : 0);
  }
}

}  // namespace
