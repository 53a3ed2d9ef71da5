// The main lobby's room groups and rooms: the group row, the player
// counts, what a touch on a group or a room does, the answer to a room
// entry, the join hints and the main-button group.
#include "tests/lobby/RoomsFixture.h"

#include "lobby/main/uiMainMenu.h"
#include "lobby/sites/uiSitePanel.h"

#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Link states of the relay as setSrsState takes them. The difference between the two unlinked ones
// matters: NEVER_LINKED brings up the login panel, CLOSED lets the login flow go on.
constexpr int NEVER_LINKED = -2;
constexpr int CLOSED = -1;
constexpr int LINKED = 1;

class MainRoomsTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    // The target is static and would carry over from an earlier test; 0 stands for no scene asked
    // for.
    CSceneFlow::ms_nLastTarget = 0;
  }

  // Making the screen already records calls, so the records are emptied afterwards and a test sees
  // only what it causes itself. Groups meant for the row have to be in the cache before this call,
  // because the row is built at creation.
  RoomsMain* runWithGroups() {
    RoomsMain* root = runRooms();
    root->calls.clear();
    rooms.calls.clear();
    collect.log.clear();
    CSceneFlow::ms_nLastTarget = 0;
    return root;
  }

  uiSitePanel* roomList(RoomsMain* root) {
    // Null when the widget is absent or of another class.
    return dynamic_cast<uiSitePanel*>(root->GetCfgGui("KW_SITE_PANEL"));
  }
  bool boxShown(RoomsMain* root) { return root->GetCfgGui("KW_MSGBOX_HINT")->IsRender() != 0; }
  std::string boxTitle(RoomsMain* root) {
    return RecordingMain::WidgetText(root->GetCfgGui("KW_TITLE_HINT"));
  }
  std::string boxText(RoomsMain* root) {
    return RecordingMain::WidgetText(root->GetCfgGui("KW_TEXT_HINT"));
  }
  // The score makes the difference: 0 counts as a new player, whose refused quick start is tried
  // again, while 500 does not.
  void newPlayer(bool isNew) {
    PlayerInfoX user;
    user.brandId = 1;
    user.numericId = 1001;
    user.score = isNew ? 0 : 500;
    LobbyDataCache::sharedCache()->addPlayer(user);
  }
};

// Group row ---------------------------------------------------------------------------

TEST_F(MainRoomsTest, AnEmptyGameListShowsTheSceneDataGroupsThatHaveAButtonTemplate) {
  // The game list stays empty, so the row has to fall back on the groups of this scene data.
  ASSERT_TRUE(CSceneFlow::loadSceneData(RoomsFixture("SceneData.xml")));
  RoomsMain* root = runWithGroups();
  // The kind-3 group has no template and is dropped; the one lacking its
  // kind takes the one before's (3), so it is dropped as well.
  const std::vector<GroupInfoX> kept = groups();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].groupName, "单机");
  EXPECT_EQ(kept[1].groupName, "联网");
  EXPECT_EQ(kept[1].caption, "100");
  EXPECT_EQ(kept[1].onlineCount, 7);
  EXPECT_EQ(kept[1].groupId, 0);
  EXPECT_EQ(kept[1].showSite, 0);
  uiRoomGroupPanel* panel = root->groupPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsRender());
  ASSERT_EQ(panel->GetGroupCount(), 2u);
  EXPECT_EQ(panel->GetTypeIndex(0), 0);
  EXPECT_EQ(panel->GetTypeIndex(1), 1);
  EXPECT_EQ(text(panel->GetTextBase(0)), "1");
  EXPECT_EQ(text(panel->GetTextInfo(0)), "与机器人对战");
  EXPECT_EQ(text(panel->GetTextLimit(1)), "1000");
  EXPECT_EQ(text(panel->GetTextOnLineCnt(1)), "7");
  EXPECT_EQ(root->leftArrow(), root->GetCfgGui("KW_ROOM_GROUP_ARROW_LEFT"));
  EXPECT_EQ(root->rightArrow(), root->GetCfgGui("KW_ROOM_GROUP_ARROW_RIGHT"));
  EXPECT_THAT(root->calls, IsEmpty());
}

TEST_F(MainRoomsTest, TheRowIsBuiltAtCreationAndMarksTheActivities) {
  addGroup(1, 10, 0, {});
  // Not runWithGroups(), which would wipe the very calls recorded at creation that are looked for
  // here.
  RoomsMain* root = runRooms();
  EXPECT_THAT(root->calls, Contains("UpdateMainGroup"));
  EXPECT_THAT(root->calls, Contains("UpDateActivitySigns"));
}

TEST_F(MainRoomsTest, AKindWithoutTemplateIsDroppedAndTheGroupsAfterItMoveUpWithTheirRooms) {
  // Kind 3 has no button template, so this group goes and the match group takes index 0. Had the
  // rooms' extensions stayed behind, the request below would name match 77 instead of 88.
  addGroup(3, 5, 1, {{51, 0, 4, "77"}}, "无模板");
  addGroup(1, 10, 1, {{11, 0, 4, "88"}}, "比赛");
  RoomsMain* root = runWithGroups();
  ASSERT_EQ(groups().size(), 1u);
  EXPECT_EQ(groups()[0].groupName, "比赛");
  EXPECT_EQ(root->groupPanel()->GetGroupCount(), 1u);
  // The match room's extensions moved with their group.
  root->AutoJoinGroup(0);
  EXPECT_THAT(rooms.calls, ElementsAre("ReqZQMatchInfo 88"));
}

TEST_F(MainRoomsTest, AButtonOfAnotherKindIsRebuiltInPlaceAndTheRowGrows) {
  addGroup(0, 1, 0, {});
  addGroup(1, 10, 0, {});
  RoomsMain* root = runWithGroups();
  uiRoomGroupPanel* panel = root->groupPanel();
  ASSERT_EQ(panel->GetGroupCount(), 2u);
  std::vector<GroupInfoX> changed = groups();
  changed[0].kind = 1;
  changed[1].kind = 0;
  // Copied after the kinds were swapped, so the third group is of kind 1 too; its own limit of 77
  // tells it from the first.
  changed.push_back(changed[0]);
  changed[2].limit = 77;
  GameDataCache::sharedCache()->setGroupInfos(changed);
  // Buttons 0 and 1 exist with the old kinds and have to be exchanged where they stand, while
  // button 2 is new.
  root->UpdateMainGroup();
  ASSERT_EQ(panel->GetGroupCount(), 3u);
  EXPECT_EQ(panel->GetTypeIndex(0), 1);
  EXPECT_EQ(panel->GetTypeIndex(1), 0);
  EXPECT_EQ(panel->GetTypeIndex(2), 1);
  EXPECT_EQ(text(panel->GetTextLimit(2)), "77");
}

TEST_F(MainRoomsTest, TheArrowsShowWhereMoreGroupsLie) {
  // Eight groups are more than the row can show. It starts at its left end, so more groups lie to
  // the right only.
  for (int i = 0; i < 8; ++i) addGroup(1, 10 + i, 0, {});
  RoomsMain* root = runWithGroups();
  frames(40);
  EXPECT_FALSE(root->leftArrow()->IsRender());
  EXPECT_TRUE(root->rightArrow()->IsRender());
}

// Player counts ---------------------------------------------------------------------

TEST_F(MainRoomsTest, AtMostTheFirstThreeHundredRoomIdsAreAskedFor) {
  // The sizes stand around the limit of 300. An empty list still sends a request, with 0 ids; 450
  // rooms send 300 ids, from 1000 to 1299.
  for (const int count : {0, 2, 300, 301, 450}) {
    SCOPED_TRACE(count);
    // Without this the rooms of the previous size would stay in the list and be counted as well.
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    std::vector<TestRoom> many;
    for (int i = 0; i < count; ++i) many.push_back({1000 + i, 0});
    addGroup(1, 10, 1, many);
    RoomsMain* root = runWithGroups();
    root->LoadRoomPlayerCnt();
    const int sent = std::min(count, 300);
    EXPECT_THAT(rooms.calls, ElementsAre("LoadRoomPlayerCnt " + std::to_string(sent)));
    ASSERT_EQ(static_cast<int>(rooms.countedIds.size()), sent);
    if (sent > 0) {
      EXPECT_EQ(rooms.countedIds.front(), 1000);
      EXPECT_EQ(rooms.countedIds.back(), 1000 + sent - 1);
    }
  }
}

TEST_F(MainRoomsTest, CountsAreAskedForEveryMinuteWhileTheRelayIsLinked) {
  RoomsMain* root = runWithGroups();
  addGroup(1, 10, 1, {{11, 0}});
  // The minute is counted from here: nothing is asked at 59 seconds, and one request goes out at
  // 60. After the link closes, another 61 seconds add none, so the record keeps its single entry.
  root->SetRoomCntRefreshTick(GetTickCount());
  LobbyDataCache::sharedCache()->setSrsState(LINKED);
  advance(59000);
  frame();
  EXPECT_THAT(rooms.calls, IsEmpty());
  advance(1000);
  frame();
  EXPECT_THAT(rooms.calls, ElementsAre("LoadRoomPlayerCnt 1"));
  LobbyDataCache::sharedCache()->setSrsState(CLOSED);
  advance(61000);
  frame();
  EXPECT_THAT(rooms.calls, ElementsAre("LoadRoomPlayerCnt 1"));
}

TEST_F(MainRoomsTest, CountsGoIntoRoomsAndAreSummedIntoTheirGroups) {
  addGroup(1, 10, 1, {{11, 1}, {12, 2}});
  // The third number is the room's capacity: 5 of 6 players now, and full once the answer below
  // sets 6.
  addGroup(1, 20, 1, {{21, 5, 6}});
  RoomsMain* root = runWithGroups();
  root->AutoJoinGroup(1);  // the second group's room list is shown
  // AutoJoinGroup is called directly instead of through a touch, so the test sets the current
  // group itself; the open list can then take the new counts.
  root->m_nCurGroupIndex = 1;
  // 99 names no room; 12 twice keeps the later count; 21 becomes full.
  int ids[] = {11, 99, 12, 12, 21};
  // The first group gets 3 + 6 = 9: the later 6 for room 12 replaces the 4, where adding both
  // would give 13. The 50 for room 99 goes nowhere, and room 21 alone gives the second group 6.
  int counts[] = {3, 50, 4, 6, 6};
  EXPECT_EQ(root->OnRespRoomPlayerCnt(5, ids, counts), 1);
  const std::vector<GroupInfoX> after = groups();
  EXPECT_EQ(after[0].onlineCount, 9);
  EXPECT_EQ(after[1].onlineCount, 6);
  ASSERT_EQ(after[0].rooms.size(), 2u);
  EXPECT_EQ(after[0].rooms[1].playerCount, 6);
  EXPECT_EQ(text(root->groupPanel()->GetTextOnLineCnt(0)), "9");
  EXPECT_EQ(text(root->groupPanel()->GetTextOnLineCnt(1)), "6");
  uiSitePanel* list = roomList(root);
  EXPECT_EQ(text(list->GetTextInfo(0)), "6");
  EXPECT_TRUE(list->GetMaxLogo(0)->IsRender());
  // A room whose group is unknown counts for none; missing arrays change nothing.
  EXPECT_EQ(root->OnRespRoomPlayerCnt(1, nullptr, counts), 0);
  EXPECT_EQ(root->OnRespRoomPlayerCnt(1, ids, nullptr), 0);
  EXPECT_EQ(groups()[0].onlineCount, 9);
}

TEST_F(MainRoomsTest, RoomCountsNeedTheCurrentGroup) {
  RoomsMain* root = runWithGroups();
  // There are no groups here, so the room counts have no group to belong to and 0 comes back,
  // while refreshing the group row still succeeds with 1.
  EXPECT_EQ(root->OnRoomInfo(0), 0);
  EXPECT_EQ(root->OnGroupInfo(), 1);
}

// Touching a group ------------------------------------------------------------------

TEST_F(MainRoomsTest, TheSinglePlayerGroupLeavesForTheTableAfterResettingTheAnnouncement) {
  addGroup(0, 1, 0, {}, "单机");
  RoomsMain* root = runWithGroups();
  defend.overTimes = true;  // the play-time service concerns online play only
  root->AutoJoinGroup(0);
  // Scene 14 is the table for playing alone; an online room leads to 13 instead. It is reached
  // although the play time is used up.
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 14);
  EXPECT_THAT(root->calls, ElementsAre("ResetAnnounce"));
  EXPECT_THAT(collect.log, ElementsAre("new 进游戏场景 (点单机)"));
}

TEST_F(MainRoomsTest, AnOnlineGroupWithoutRoomsOrLobbyLogsInFirst) {
  struct Row {
    const char* what;
    bool lobby;
    int relay;
    std::vector<std::string> screen;
    int step;
  };
  // Having no lobby changes nothing: the last two rows expect the same as the first two. The
  // relay's state alone decides between the panel and the login step.
  const Row rows[] = {
      {"never linked: the login panel", true, NEVER_LINKED, {"ShowLoginPanel 1"},
       CFlowStep::STEP_START},
      {"linked once: the login flow goes on", true, CLOSED, {}, CFlowStep::STEP_LOGIN},
      {"no lobby and never linked: the login panel", false, NEVER_LINKED, {"ShowLoginPanel 1"},
       CFlowStep::STEP_START},
      {"no lobby, linked once: the login flow goes on", false, CLOSED, {}, CFlowStep::STEP_LOGIN},
  };
  addGroup(1, 10, 0, {});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RoomsMain* root = runWithGroups();
    // The flow step is shared, so the STEP_LOGIN reached by one row would still stand in the next.
    // The lobby's record is emptied after the move, in case the step change itself called the
    // lobby.
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    rooms.calls.clear();
    LobbyDataCache::sharedCache()->setSrsState(row.relay);
    // The global pointer is taken away for this one call and put back at once, before anything
    // else needs the lobby.
    g_lpLobby = row.lobby ? &rooms : nullptr;
    root->AutoJoinGroup(0);
    g_lpLobby = &rooms;
    EXPECT_EQ(root->calls, row.screen);
    EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), row.step);
    EXPECT_THAT(rooms.calls, Not(Contains(::testing::StartsWith("QuickStart"))));
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0);
  }
}

TEST_F(MainRoomsTest, AGroupIndexWithoutGroupPlaysAloneUnlessItsButtonIsOnline) {
  addGroup(1, 10, 0, {});
  RoomsMain* root = runWithGroups();
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
  rooms.calls.clear();
  // The cache is emptied after the row was built, so button 0 outlives its group. With no group to
  // ask, the button's kind decides, and an index without a button counts as playing alone.
  GameDataCache::sharedCache()->setGroupInfos({});
  root->AutoJoinGroup(5);  // no button 5
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 14);
  CSceneFlow::ms_nLastTarget = 0;
  root->AutoJoinGroup(0);  // button 0 is of kind 1
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_LOGIN);
}

TEST_F(MainRoomsTest, ThePlayTimeServiceCanRefuseOnlinePlay) {
  addGroup(1, 10, 0, {{11, 0}});
  RoomsMain* root = runWithGroups();
  // The refusal comes before anything else happens: no request, no screen call and no statistics
  // entry.
  defend.overTimes = true;
  root->AutoJoinGroup(0);
  EXPECT_THAT(rooms.calls, IsEmpty());
  EXPECT_THAT(root->calls, IsEmpty());
  EXPECT_THAT(collect.log, IsEmpty());
}

TEST_F(MainRoomsTest, AShowSiteGroupOfOrdinaryRoomsOpensItsRoomList) {
  addGroup(1, 10, 0, {{11, 0}});
  addGroup(1, 20, 1, {{21, 2}, {22, 4}, {23, 0}});
  RoomsMain* root = runWithGroups();
  root->m_nCurGroupIndex = 1;
  root->AutoJoinGroup(1);
  EXPECT_THAT(root->calls, ElementsAre("ShowRoomsPanel 3 1"));
  EXPECT_THAT(rooms.calls, IsEmpty());
  // These are places in the whole room list, not in the group: the first group's single room holds
  // 0, so the second group's rooms are 1, 2 and 3.
  EXPECT_THAT(root->roomIndexes(), ElementsAre(1, 2, 3));
  uiSitePanel* list = roomList(root);
  ASSERT_EQ(list->GetRoomCount(), 3);
  EXPECT_TRUE(list->IsRender());
  EXPECT_TRUE(root->GetCfgGui("KW_CROP_ROOM")->IsRender());
  EXPECT_TRUE(root->GetCfgGui("KW_CROP_ROOM_BACK")->IsRender());
  EXPECT_EQ(text(list->GetTextName(1)), "房间22");
  EXPECT_EQ(text(list->GetTextInfo(0)), "2");
  EXPECT_FALSE(list->GetMaxLogo(0)->IsRender());
  // Room 22 has 4 players and is full; room 21 with 2 is not.
  EXPECT_TRUE(list->GetMaxLogo(1)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(1, 0)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(2, 0)->IsRender());
  EXPECT_FALSE(list->GetTextMatchStateInfo(0)->IsRender());
  // The close row hides it all again.
  root->ShowRoomsPanel({}, false);
  EXPECT_FALSE(list->IsRender());
  EXPECT_FALSE(root->GetCfgGui("KW_CROP_ROOM")->IsRender());
  EXPECT_FALSE(root->GetCfgGui("KW_CROP_ROOM_BACK")->IsRender());
}

TEST_F(MainRoomsTest, AGroupWithMatchRoomsAsksForTheirInformationFirst) {
  // Room 32 has no match id and is left out of the request, which names 8 and 9 only. The list
  // stays closed until the answer arrives, so no ShowRoomsPanel is recorded.
  addGroup(1, 20, 1, {{31, 0, 4, "8"}, {32, 0, 4, ""}, {33, 0, 4, "9"}});
  RoomsMain* root = runWithGroups();
  // Read before the touch; no frame runs and no time is advanced in between, so the end of the
  // wait can be compared exactly.
  const int now = GetTickCount();
  root->AutoJoinGroup(0);
  EXPECT_THAT(rooms.calls, ElementsAre("ReqZQMatchInfo 8 9"));
  EXPECT_THAT(root->calls, IsEmpty());
  EXPECT_TRUE(root->matchInfoPending());
  EXPECT_TRUE(root->m_bZQMatchCountdown);
  EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_EQ(root->cancelWaitTime(), now + uiMain::CANCEL_WAIT_MS);
}

TEST_F(MainRoomsTest, AMatchRowShowsItsSignUpOrCancelButton) {
  addGroup(1, 20, 1, {{31, 0, 4, "8"}, {32, 0, 4, "9"}});
  // A sign-up id other than 0 means signed up: match 8 in row 0 shows button 2, to cancel. Match 9
  // with 0 shows button 1 in row 1, to sign up. The first argument of GetBtnEx is the button, the
  // second the row.
  LobbyDataCache::sharedCache()->setZQMatchSubid(8, 3);
  LobbyDataCache::sharedCache()->setZQMatchSubid(9, 0);
  RoomsMain* root = runWithGroups();
  root->m_nCurGroupIndex = 0;
  std::vector<RoomInfoX> shown;
  std::vector<int> indexes;
  GameDataCache::sharedCache()->getRoomInfoByGroupIndex(0, shown, indexes);
  root->ShowRoomsPanel({shown.begin(), shown.end()}, true);
  uiSitePanel* list = roomList(root);
  // A match row hides the player count that an ordinary row shows here.
  EXPECT_FALSE(list->GetTextInfo(0)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(1, 0)->IsRender());
  EXPECT_TRUE(list->GetBtnEx(2, 0)->IsRender());
  EXPECT_TRUE(list->GetBtnEx(1, 1)->IsRender());
  EXPECT_FALSE(list->GetBtnEx(2, 1)->IsRender());
}

TEST_F(MainRoomsTest, AQuickStartSendsTheNeedIdOfAllTheGroupsRooms) {
  addGroup(1, 10, 0, {{11, 0}, {12, 0}, {13, 0}});
  RoomsMain* root = runWithGroups();
  const int now = GetTickCount();
  root->AutoJoinGroup(0);
  EXPECT_THAT(rooms.calls, ElementsAre("QuickStart needid='11,12,13'"));
  EXPECT_EQ(root->needId(), "needid='11,12,13'");
  // The request names the three rooms, but the first of them stands as the current room.
  EXPECT_EQ(GameDataCache::sharedCache()->getCurrentRoom().id, 11);
  EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_EQ(root->cancelWaitTime(), now + uiMain::CANCEL_WAIT_MS);
}

TEST_F(MainRoomsTest, AQuickStartWithoutTheMoneyShowsTheRechargeHint) {
  addGroup(1, 10, 0, {{11, 0}});
  std::vector<RoomInfoX> all;
  GameDataCache::sharedCache()->getRoomInfos(all);
  std::vector<GroupInfoX> list = groups();
  // The helper sets no minimum score, so the list is read back, changed and stored again before
  // the screen is made.
  list[0].rooms[0].minScore = 1000;
  GameDataCache::sharedCache()->setGroupInfos(list);
  newPlayer(false);  // 500 of the 1000 needed
  RoomsMain* root = runWithGroups();
  root->AutoJoinGroup(0);
  // Money is checked before sending: neither a request goes out nor a wait comes up.
  EXPECT_THAT(rooms.calls, IsEmpty());
  EXPECT_FALSE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
}

// Touching a room -------------------------------------------------------------------

TEST_F(MainRoomsTest, ARoomIsEnteredByItsAppId) {
  addGroup(1, 10, 1, {{11, 0}, {12, 0}});
  RoomsMain* root = runWithGroups();
  // JoinRoom counts within the list opened here, so the list must be open first. Index 1 is room
  // 12; index 2 equals the number of rooms and is refused.
  root->AutoJoinGroup(0);
  rooms.calls.clear();
  root->JoinRoom(1);
  EXPECT_THAT(rooms.calls, ElementsAre("EnterRoom 12"));
  EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
  rooms.calls.clear();
  root->JoinRoom(2);  // out of range
  EXPECT_THAT(rooms.calls, IsEmpty());
}

// Answer to a room entry ------------------------------------------------------------

TEST_F(MainRoomsTest, AnEnteredRoomOpensTheTableOrTheBankSteps) {
  struct Row {
    const char* what;
    const char* bankId;
    int roomAppId;
    int scene;
    std::vector<std::string> lobbyCalls;
  };
  // The bank id is a text compared as a number with the entered room's app id. A missing one
  // counts as 0 and so matches app id 0, while the empty one, also 0, does not match 12.
  const Row rows[] = {
      {"an ordinary room: the online table", "55", 12, 13, {}},
      {"the bank room: bank steps 13 and 14", "55", 55, 0, {"ReqBankInfo"}},
      {"no bank id counts as 0", nullptr, 0, 0, {"ReqBankInfo"}},
      {"an empty bank id counts as 0", "", 12, 13, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Removes the bank id of the row before; the third row depends on finding none.
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    if (row.bankId) GameDataCache::sharedCache()->addGameExts({{"bankid", row.bankId}});
    LobbyDataCache::sharedCache()->setRoomAppID(row.roomAppId);
    RoomsMain* root = runWithGroups();
    EXPECT_EQ(root->OnRespRoom(0, ""), 1);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.scene);
    EXPECT_EQ(rooms.calls, row.lobbyCalls);
    // Entering the bank room asks for no scene: the flow stands at the bank information step
    // instead, and is set back below for the next row.
    if (row.scene == 0) {
      EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_BANK_INFO);
    }
    EXPECT_THAT(collect.log, ElementsAre("new 进游戏场景 (进入游戏场景成功)"));
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
  }
}

TEST_F(MainRoomsTest, ARefusalShowsTheLobbysTextAndHidesTheWait) {
  struct Row {
    int code;
    const char* text;
    bool box;
    bool handled;
  };
  // Codes 1, 3, 7 and 8 show the text and end the wait. Code 4 ends the wait without a box. Codes
  // 2, 9 and -1 are not handled and leave the wait standing.
  const Row rows[] = {
      {1, "房间已满", true, true},  {3, "三", true, true},  {7, "七", true, true},
      {8, "八", true, true},         {4, "", false, true},  {2, "二", false, false},
      {9, "九", false, false},       {-1, "负", false, false},
  };
  // A player with a score, so that code 1 shows its box at once instead of starting another try.
  newPlayer(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    RoomsMain* root = runWithGroups();
    // The wait has to be up beforehand, or its being hidden would prove nothing.
    root->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
    root->OnRespRoom(row.code, row.text);
    EXPECT_EQ(boxShown(root), row.box);
    if (row.box) {
      EXPECT_EQ(boxTitle(root), "进入房间失败");
      EXPECT_EQ(boxText(root), row.text);
    }
    EXPECT_EQ(root->GetCfgGui("KW_LOADING_BACK")->IsRender() != 0, !row.handled);
    EXPECT_THAT(rooms.calls, IsEmpty());
  }
}

TEST_F(MainRoomsTest, ANewPlayersRefusedQuickStartIsTriedAgainThreeTimesThenShown) {
  newPlayer(true);
  addGroup(1, 10, 0, {{11, 0}, {12, 0}});
  RoomsMain* root = runWithGroups();
  root->AutoJoinGroup(0);
  for (int retry = 1; retry <= 3; ++retry) {
    root->OnRespRoom(1, "没有空位");
    // The start from the group is the first request and each refusal adds one, giving 2, 3 and 4
    // in the loop. The fourth refusal adds none and shows the box.
    EXPECT_EQ(rooms.calls.size(), static_cast<std::size_t>(retry + 1));
    EXPECT_EQ(rooms.calls.back(), "QuickStart needid='11,12'");
    EXPECT_FALSE(boxShown(root));
  }
  root->OnRespRoom(1, "没有空位");
  EXPECT_EQ(rooms.calls.size(), 4u);
  EXPECT_TRUE(boxShown(root));
  EXPECT_EQ(boxText(root), "没有空位");
  // A new start from the group counts afresh.
  root->GetCfgGui("KW_MSGBOX_HINT")->SetRender(FALSE);
  root->AutoJoinGroup(0);
  root->OnRespRoom(1, "没有空位");
  // The new start is the fifth request and its first retry the sixth, which shows that the count
  // of retries began again.
  EXPECT_EQ(rooms.calls.size(), 6u);
  EXPECT_FALSE(boxShown(root));
}

TEST_F(MainRoomsTest, TheMenuVariantGoesToItsOwnTableAndNeverRetries) {
  struct Row {
    int code;
    const char* text;
    int scene;
    const char* title;
  };
  // A null title means no box. Unlike the main lobby, code 3 shows nothing here and code 8 has a
  // title of its own.
  const Row rows[] = {
      {0, "", 13, nullptr},       {1, "满", 0, "进入房间失败"}, {7, "七", 0, "进入房间失败"},
      {8, "八", 0, "消息"},       {3, "", 0, nullptr},          {2, "二", 0, nullptr},
      {9, "九", 0, nullptr},
  };
  // A new player on purpose: the main lobby would try code 1 again, so the empty lobby record
  // shows that this variant does not.
  newPlayer(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    CSceneFlow::ms_nLastTarget = 0;
    auto* root = runLayer<RoomsMenuScene>()->menu();
    root->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
    root->OnRespRoom(row.code, row.text);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.scene);
    EXPECT_EQ(root->GetCfgGui("KW_MSGBOX_HINT")->IsRender() != 0, row.title != nullptr);
    if (row.title) {
      EXPECT_EQ(RecordingMain::WidgetText(root->GetCfgGui("KW_TITLE_HINT")), row.title);
    }
    // The wait stays up for every code here, including the 0 that leads to scene 13.
    EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
    EXPECT_THAT(rooms.calls, IsEmpty());
  }
}

// Join hints and main buttons ------------------------------------------------------

TEST_F(MainRoomsTest, TheFirstHintStandsByThePictureAndTheSecondPointsAtTheFirstGroup) {
  addGroup(1, 10, 0, {});
  RoomsMain* root = runWithGroups();
  // State 0 is the one from which CheckStartVector begins the hints; 1 is the first hint and 2 the
  // second.
  root->m_nJoinHintState = 0;
  root->CheckStartVector();
  EXPECT_EQ(root->m_nJoinHintState, 1);
  GUI* bubble = root->GetCfgGui("KW_VECTOR_BACK");
  GUI* picture = root->GetCfgGui("KW_PLAYER_SEX");
  EXPECT_TRUE(bubble->IsRender());
  EXPECT_EQ(bubble->GetParent(), picture);
  EXPECT_EQ(RecordingMain::WidgetText(root->GetCfgGui("KW_VECTOR_TEXT")), "用户中心");
  // The bubble is sized from its text with 40 added to the width, so a longer hint widens it.
  EXPECT_EQ(bubble->GetGuiW(), root->GetCfgGui("KW_VECTOR_TEXT")->GetGuiW() + 40);
  EXPECT_NE(bubble->GetInAnimation(), nullptr);
  EXPECT_THAT(root->calls, ElementsAre("ShowInfoVector 用户中心"));
  // The first hint still stands after 4 seconds and has given way at 5.1, so the change falls
  // between the two.
  advance(4000);
  frame();
  EXPECT_EQ(root->m_nJoinHintState, 1);
  advance(1100);
  frame();
  EXPECT_EQ(root->m_nJoinHintState, 2);
  EXPECT_THAT(root->calls, Contains("ShowJoinRoomVector 点击进入 0"));
  GUI* button = root->groupPanel()->GetButton(0);
  GUI* hand = button->GetChildByCaption("pVector");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->IsRender());
  // Two nested widgets carry the same caption: the hand hung on the group's button, and inside it
  // the built hint that holds the text.
  GUI* built = hand->GetChildByCaption("pVector");
  ASSERT_NE(built, nullptr);
  auto* caption = dynamic_cast<uiBMText*>(built->GetChildByCaption("pText"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(RecordingMain::WidgetText(caption), "点击进入");
}

TEST_F(MainRoomsTest, TheSecondHintNeedsItsGroupButton) {
  RoomsMain* root = runWithGroups();
  // No groups were added, so there is no button 3 for the hand to hang on and it stays hidden.
  root->ShowJoinRoomVector(3, "点击进入");
  EXPECT_FALSE(root->GetCfgGui("KW_VECTOR_HAND")->IsRender());
}

TEST_F(MainRoomsTest, TheMainButtonsSlideByTheirWidth) {
  RoomsMain* root = runWithGroups();
  GUI* group = root->GetCfgGui("KW_MAIN_BTNS_GRUP_BACK");
  GUI* left = root->GetCfgGui("KW_BTN_LEFT");
  GUI* right = root->GetCfgGui("KW_BTN_RIGHT");
  const float x = group->GetStartPosX();
  root->ShowMainBtnsGroup(1);
  // Enough frames for the slide to end before the position is compared.
  frames(25);
  // The group moves left by 200, and the way back below must end exactly at the starting position.
  // The arrows change over with it: the right one shows while the group is out, the left one once
  // it is back.
  EXPECT_FLOAT_EQ(group->GetStartPosX(), x - 200);
  EXPECT_TRUE(right->IsRender());
  EXPECT_FALSE(left->IsRender());
  root->ShowMainBtnsGroup(0);
  frames(25);
  EXPECT_FLOAT_EQ(group->GetStartPosX(), x);
  EXPECT_FALSE(right->IsRender());
  EXPECT_TRUE(left->IsRender());
}

}  // namespace
