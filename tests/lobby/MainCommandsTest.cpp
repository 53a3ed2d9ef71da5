// The main lobby's command table on the recording root: a row per key and
// value (relay state, login-flow step → scene change, the root's calls,
// analytics, channel events, result), the match rows for every state, the
// guest login, the mobile number's length, the user-type buttons, the
// recent-name list and the edit background's shake frame by frame.
#include "tests/lobby/MainFixture.h"

#include "lobby/LobbyCodes.h"

#include "app/flow/CSceneFlow.h"

#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"
#include "table/widgets/uiMessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using ::testing::ElementsAre;

// A row that expects 0 instead marks a command the handler ended itself, so the common handling
// was skipped. KW_PLAYER_SEX released at step 0 is one such case.
constexpr int BASE = -1;  // what the common handling answers
// With this relay state the store, sign-in and player-info recharge clicks end in ShowLoginPanel
// 1, while settings, help and the resource download go through as usual.
constexpr int NEVER_LINKED = -2;
constexpr int LINKED = 1;

// Drives the main lobby through its command entry point and reads the outcome from the recorders,
// so a test checks what a command caused and not which handler ran.
class MainCommandsTest : public MainTest {
 protected:
  // The base set-up has to come first, because runMain() works on what it prepares. A failed
  // ASSERT here makes gtest skip the test body, so no test runs with a null main.
  void SetUp() override {
    MainTest::SetUp();
    main = runMain()->main();
    ASSERT_NE(main, nullptr);
    // Starting the lobby may record calls of its own. Dropping them lets each test begin with an
    // empty list.
    main->calls.clear();
    CSceneFlow::ms_nLastTarget = 0;
  }

  // Passes the command as raw bytes with its size, the form OnEventChildCommand takes. The struct
  // lives on this stack frame, so it is valid only until the call returns. The first value travels
  // as wparam and the second as lparam.
  int send(const std::string& key, UINT code, UINT first = 0, UINT second = 0) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = first;
    cmd.lparam = second;
    return main->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // Reads the text alone, which says nothing about whether the box is on screen. Tests therefore
  // check KW_MSGBOX_HINT for that and hide it before each row.
  std::string boxText() { return RecordingMain::WidgetText(main->GetCfgGui("KW_TEXT_HINT")); }

  // Borrowed from the running root; this class never deletes it.
  RecordingMain* main = nullptr;
};

// Each row sets the relay state and login step, sends one command and compares every record. An
// empty list is a real expectation: that recorder must stay silent.
TEST_F(MainCommandsTest, EachRowDoesItsWorkInOrderAndAnswers) {
  struct Row {
    const char* key;
    UINT code;
    UINT first;
    // Set in the shared cache before the command, since many rows differ only in this value.
    // KW_BTN_STORE opens the login panel when never linked and changes to scene 11 when linked.
    int relay;
    int flowStep;
    int scene;  // 0: no change
    std::vector<std::string> calls;
    std::vector<std::string> analytics;
    std::vector<std::string> channel;
    int result;
  };
  // Shared by two rows: the sign-in click reports this event both when never linked and when
  // linked at step 9, but not when linked at step 0, where the command answers 0.
  const std::string signIn = "80050 功能按钮点击事件 按钮类型=签到 登录渠道=";
  // The same key may appear several times to pin down its branches. KW_PLAYER_SEX with value 0
  // while linked answers 0 at step 0 and changes to scene 17 at step 8; with value 1 at step 9 it
  // does nothing and answers BASE.
  const Row rows[] = {
      // Button states.
      {"KW_GUI_LOGIN_BACK",
       GUICMD_BUTTON,
       1,
       LINKED,
       0,
       0,
       {"ShowLoginPanel 0", "ShowListUser 0"},
       {},
       {},
       BASE},
      {"KW_GUI_LOGIN_BACK", GUICMD_BUTTON, 0, LINKED, 0, 0, {}, {}, {}, BASE},
      {"KW_GUI_EDIT_BACK", GUICMD_BUTTON, 1, LINKED, 0, 0, {"ShowListUser 0"}, {}, {}, BASE},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 1, LINKED, 9, 0, {}, {}, {}, BASE},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 0, NEVER_LINKED, 9, 0, {"ShowLoginPanel 1"}, {}, {}, BASE},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 0, LINKED, 0, 0, {}, {}, {}, 0},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 0, LINKED, 8, 17, {}, {}, {}, BASE},
      {"KW_SIGNIN_PANEL_BACK", GUICMD_BUTTON, 2, LINKED, 0, 0, {"ShowSigninPanel 0"}, {}, {}, BASE},
      // Clicks to other scenes.
      {"KW_BTN_SET",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       7,
       {"ResetAnnounce"},
       {"first 房间 设置"},
       {},
       BASE},
      {"KW_BTN_STORE",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       0,
       {"ShowLoginPanel 1"},
       {},
       {},
       BASE},
      {"KW_BTN_STORE",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       11,
       {},
       {"first 房间 商城", "count 商城按钮 "},
       {"80050 功能按钮点击事件 按钮类型=商城 登录渠道="},
       BASE},
      {"KW_BTN_ACTIVITY",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       6,
       {},
       {"first 房间 活动"},
       {"80050 功能按钮点击事件 按钮类型=活动 登录渠道="},
       BASE},
      {"KW_BTN_PRIZES",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       8,
       {},
       {},
       {"80050 功能按钮点击事件 按钮类型=兑奖 登录渠道="},
       BASE},
      {"KW_BTN_RES_DOWN", WidgetCodes::kClick, 1, NEVER_LINKED, 0, 20, {}, {}, {}, BASE},
      {"KW_BTN_CHONG_ZHI",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       11,
       {},
       {"count 进入充值 大厅充值"},
       {},
       BASE},
      {"KW_BTN_HELP",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       4,
       {"ResetAnnounce"},
       {"first 房间 帮助"},
       {},
       BASE},
      // Account buttons.
      {"KW_BTN_CHANGE_USER",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowLoginPanel 1"},
       {"first 房间 切换"},
       {},
       BASE},
      {"KW_BTN_LOGIN_MORVANTA",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowListUser 0", "Login"},
       {"new 登录 (点击登录按钮)"},
       {},
       BASE},
      {"KW_BTN_USER_NO_LIST",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowListUser 0"},
       {},
       {},
       BASE},
      {"KW_BTN_HIDE_LOGING_BACK",
       WidgetCodes::kClick,
       1,
       LINKED,
       9,
       0,
       {},
       {"new 登录 (登录取消)"},
       {},
       BASE},
      // Rooms.
      {"KW_ROOM_GROUP_PANEL",
       WidgetCodes::kClick,
       0,
       LINKED,
       0,
       0,
       {"AutoJoinGroup 3"},
       {"first 房间 房间"},
       {},
       BASE},
      {"KW_BUTTON_MESSAGE_OK",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowZQMatchInfo 0"},
       {},
       {},
       BASE},
      {"KW_BTN_ROOM_CLOSE", WidgetCodes::kClick, 1, LINKED, 0, 0, {}, {}, {}, BASE},
      {"KW_JOIN_IN_GAME_BTN",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"JoinGroupByQuickStartNeedId "},
       {"new 进场提示框 (点抢话费场进入)"},
       {},
       BASE},
      {"KW_BTN_LEFT", WidgetCodes::kClick, 1, LINKED, 0, 0, {"ShowMainBtnsGroup 1"}, {}, {}, BASE},
      {"KW_BTN_RIGHT", WidgetCodes::kClick, 1, LINKED, 0, 0, {"ShowMainBtnsGroup 0"}, {}, {}, BASE},
      // Announcements and sign-in.
      {"KW_BTN_ANNOUNCE",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowAnnoucement 1"},
       {"first 房间 公告", "count 显示公告 "},
       {},
       BASE},
      {"KW_BTN_ANNOUNCE_CLOSE",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowAnnoucement 0"},
       {"count 收起公告 "},
       {},
       BASE},
      {"KW_BTN_ANNOUNCE_CLOSE", WidgetCodes::kClick, 0, LINKED, 0, 0, {}, {}, {}, BASE},
      {"KW_BTN_SIGNIN",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       0,
       {"ShowLoginPanel 1"},
       {},
       {signIn},
       BASE},
      {"KW_BTN_SIGNIN", WidgetCodes::kClick, 1, LINKED, 0, 0, {}, {"first 房间 签到"}, {}, 0},
      {"KW_BTN_SIGNIN",
       WidgetCodes::kClick,
       1,
       LINKED,
       9,
       0,
       {},
       {"first 房间 签到"},
       {signIn},
       BASE},
      {"KW_SIGNIN_OK", WidgetCodes::kClick, 1, LINKED, 0, 0, {"ShowSigninPanel 0"}, {}, {}, BASE},
      {"KW_QIANG_HUA_FEI_CLOSE",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {"ShowQiangHuaFeiHintPanel 0"},
       {"new 进场提示框 (点抢话费场关闭)"},
       {},
       BASE},
      // Recharge.
      {"KW_BTN_CHONG_ZHI_IN_PLAYERINFO",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       0,
       {"ShowLoginPanel 1"},
       {},
       {},
       BASE},
      {"KW_BTN_CHONG_ZHI_IN_PLAYERINFO",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       0,
       {},
       {"count 进入充值 头像充值"},
       {},
       BASE},
      {"KW_RECHARGE_SEE",
       WidgetCodes::kClick,
       1,
       LINKED,
       0,
       11,
       {},
       {"count 快速充值提示 查看按钮", "new 进场提示框 (点快速充值提示查看按钮)"},
       {},
       BASE},
      {"KW_RECHARGE_CLOSE",
       WidgetCodes::kClick,
       1,
       NEVER_LINKED,
       0,
       0,
       {},
       {"count 快速充值提示 关闭按钮", "new 进场提示框 (点快速充值提示关闭按钮)"},
       {},
       BASE},
      // Keys no row names, codes no table reads.
      {"KW_NOTHING", WidgetCodes::kClick, 1, NEVER_LINKED, 0, 0, {}, {}, {}, BASE},
      {"KW_BTN_STORE", WidgetCodes::kCheckToggled, 1, NEVER_LINKED, 0, 0, {}, {}, {}, BASE},
  };
  for (const Row& row : rows) {
    // Keys repeat in the table, so the trace also carries the code, value, relay state and step;
    // together they tell a failing row from its neighbours.
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.code) + " " +
                 std::to_string(row.first) + " relay " + std::to_string(row.relay) + " step " +
                 std::to_string(row.flowStep));
    // The cache and the flow step are singletons that keep the previous row's values, so both are
    // set for every row. The records are cleared after this, which keeps anything these calls log
    // out of the comparison.
    LobbyDataCache::sharedCache()->setSrsState(row.relay);
    CFlowStep::sharedFlowStep()->GotoStep(row.flowStep);
    main->calls.clear();
    collect.log.clear();
    channel.events.clear();
    // Without this reset a row expecting no change would see the scene before it: KW_PLAYER_SEX at
    // step 8 leaves 17, and the next row, KW_SIGNIN_PANEL_BACK, expects 0.
    CSceneFlow::ms_nLastTarget = 0;
    // Every row sends 3 as the second value. It surfaces in the KW_ROOM_GROUP_PANEL row, where the
    // group to join comes from lparam and the call reads AutoJoinGroup 3.
    EXPECT_EQ(send(row.key, row.code, row.first, 3), row.result);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.scene);
    // Whole vectors are compared, so a missing call, an extra call or a changed order fails the
    // row.
    EXPECT_EQ(main->calls, row.calls);
    EXPECT_EQ(collect.log, row.analytics);
    EXPECT_EQ(channel.events, row.channel);
  }
}

TEST_F(MainCommandsTest, TheCancelWaitButtonCancelsTheLoginAtStepThreeElseTheRoomEntry) {
  struct Row {
    int flowStep;
    const char* cancel;
  };
  for (const Row row :
       {Row{3, "CancelLogin"}, Row{9, "CancelEnterRoom"}, Row{13, "CancelEnterRoom"}}) {
    SCOPED_TRACE(row.flowStep);
    CFlowStep::sharedFlowStep()->GotoStep(row.flowStep);
    // The loading layer goes up first, so that finding it hidden at the end is the work of the
    // click.
    main->ShowLoading(1, 0, uiRoot::LOAD_LOGGING_IN);
    // Cleared after the set-up, so that the single call expected below can only come from the
    // button.
    relay.calls.clear();
    send("KW_BTN_HIDE_LOGING_BACK", WidgetCodes::kClick, 1);
    EXPECT_THAT(relay.calls, ElementsAre(row.cancel));
    EXPECT_FALSE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
  }
}

TEST_F(MainCommandsTest, TheBankButtonWaitsWithACancelAndStartsTheBankLogin) {
  // Linked beforehand, as other account features answer a never-linked relay with the login panel.
  LobbyDataCache::sharedCache()->setSrsState(LINKED);
  EXPECT_EQ(send("KW_BTN_BANK", WidgetCodes::kClick, 1), BASE);
  EXPECT_TRUE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
  // No deadline is set for this wait, unlike the guest login, which expects one. The cancel time
  // checked next is separate from it.
  EXPECT_EQ(main->GetLoadingDeadline(), 0);
  // The cancel time is an absolute tick, so the current tick is taken off to get the remaining
  // wait. The 20 ms allow for time passing between the click and this check.
  EXPECT_NEAR(main->GetCancelWaitTime() - GetTickCount(), uiMain::CANCEL_WAIT_MS, 20);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_BANK_LOGIN);
}

TEST_F(MainCommandsTest, TheGuestLoginNeedsALobbyAndAQuickRegistrationAddress) {
  struct Row {
    bool lobby;
    const char* quickUrl;
    // All three rows answer -1, the same number as BASE, so the recorded calls and the loading
    // layer are what tell the outcomes apart.
    int result;
    std::vector<std::string> calls;
    bool loading;
  };
  const Row rows[] = {
      {false, "http://quick", BASE, {"ShowListUser 0"}, false},
      {true, "", -1, {"ShowListUser 0", "ShowLoginPanel 1"}, false},
      {true, "http://quick", BASE, {"ShowListUser 0"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.quickUrl) + (row.lobby ? " lobby" : ""));
    // The global only borrows the fixture's relay. Null stands for having no lobby, in which case
    // the click closes the user list and goes no further.
    g_lpLobby = row.lobby ? &relay : nullptr;
    GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, row.quickUrl);
    // Takes down any loading layer, so that its state after the click belongs to this row.
    main->ShowLoading(0, 0, uiRoot::LOAD_ENTERING);
    main->calls.clear();
    EXPECT_EQ(send("KW_BTN_LOGIN_ANONYMITY", WidgetCodes::kClick, 1), row.result);
    EXPECT_EQ(main->calls, row.calls);
    EXPECT_EQ(main->GetCfgGui("KW_LOADING_BACK")->IsRender() != 0, row.loading);
    if (row.loading) {
      EXPECT_NE(main->GetLoadingDeadline(), 0);
    }
  }
  // The last row already leaves the pointer set; this keeps it so for whatever runs next, even if
  // the rows are reordered.
  g_lpLobby = &relay;
}

// The numbers have 10, 12 and 11 digits. Digits take one byte each, so here the byte count equals
// the character count.
TEST_F(MainCommandsTest, AMobileNumberOfOtherThanElevenBytesIsRefused) {
  struct Row {
    const char* number;
    bool refused;
  };
  for (const Row row :
       {Row{"1380013800", true}, Row{"138001380001", true}, Row{"13800138000", false}}) {
    SCOPED_TRACE(row.number);
    main->SetText("KW_EDIT_QUICK_REG_SMG", row.number);
    // The second row leaves the box up, and without this the accepted third number would look
    // refused.
    main->GetCfgGui("KW_MSGBOX_HINT")->SetRender(FALSE);
    send("KW_BTN_QUICK_REG_SMG_SEND", WidgetCodes::kClick, 1);
    EXPECT_EQ(main->GetCfgGui("KW_MSGBOX_HINT")->IsRender() != 0, row.refused);
    if (row.refused) {
      EXPECT_EQ(boxText(), "请输入正确的手机号.");
    }
  }
}

TEST_F(MainCommandsTest, MatchRowsAnswerByTheMatchsState) {
  // The touched room of group 0, row 0 is match 7 of app 70.
  GameDataCache& game = *GameDataCache::sharedCache();
  // The game cache is shared between tests, so old groups are removed first; otherwise the new
  // group would not be sure to get index 0, which the next call relies on.
  game.clearMobileGameListInfo();
  game.addGroupInfo(GroupInfoX{});
  game.addRoomExtOfGroup(0, {{"matchid", "7"}, {"matchappid", "70"}});
  struct Row {
    // State 1 forwards sign-up and cancel to the lobby, 2 answers that the match has started, 4
    // that it has ended, 0 and 5 that it is closed, and a sign-up in state 6 does nothing visible.
    int state;
    UINT button;  // 1 sign up, 2 cancel, 0 enter
    // This outranks the other refusals. Entering in state 2 with no sub id shows the exit-limit
    // text, not the one about not being signed up.
    bool beyondExits;
    // Non-zero lets a player into a running match: 3 in state 2 gives JoinRoom 0, while 0 in state
    // 3 is told they have not signed up.
    int subId;
    std::vector<std::string> lobbyCalls;
    std::vector<std::string> calls;
    // Null means that no message box may appear.
    const char* box;
  };
  const Row rows[] = {
      {1, 1, false, 0, {"SignupZQMatch 7"}, {}, nullptr},
      {1, 2, false, 0, {"CancleSignupZQMatch 7"}, {}, nullptr},
      {2, 1, false, 0, {}, {}, "本场比赛已开始,请稍后报下一场."},
      {3, 1, true, 0, {}, {}, "您在比赛过程中的离开次数超出了最大限制，已被系统自动退赛"},
      {2, 2, false, 0, {}, {}, "本场比赛已开始,无法取消报名."},
      {4, 1, false, 0, {}, {}, "本场比赛已结束,请稍后报下一场."},
      {4, 2, false, 0, {}, {}, "本场比赛已结束,无法取消报名."},
      {0, 1, false, 0, {}, {}, "本场比赛已关闭,请稍后报下一场."},
      {5, 1, false, 0, {}, {}, "本场比赛已关闭,请稍后报下一场."},
      {5, 2, false, 0, {}, {}, "本场比赛已关闭,无法取消报名."},
      {6, 1, false, 0, {}, {}, nullptr},
      {2, 0, false, 3, {}, {"JoinRoom 0"}, nullptr},
      {3, 0, false, 0, {}, {}, "您没有报名该场比赛"},
      {2, 0, true, 0, {}, {}, "您在比赛过程中的离开次数超出了最大限制，已被系统自动退赛"},
      {1, 0, false, 0, {}, {"ShowZQMatchInfo 1"}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + " button " + std::to_string(row.button));
    ZQMatchInfo match;
    match.matchId = 7;
    match.state = row.state;
    LobbyDataCache& cache = *LobbyDataCache::sharedCache();
    // All three values are rewritten for match 7 on each row, because the cache keeps them; an
    // exit flag left from one row would change the answer of the next.
    cache.setZQMatchInfo(7, match);
    cache.setIsBeyondExitNum(7, row.beyondExits);
    cache.setZQMatchSubid(7, row.subId);
    main->GetCfgGui("KW_MSGBOX_HINT")->SetRender(FALSE);
    relay.calls.clear();
    main->calls.clear();
    EXPECT_EQ(send("KW_SITE_PANEL", WidgetCodes::kClick, row.button, 0), BASE);
    EXPECT_EQ(relay.calls, row.lobbyCalls);
    EXPECT_EQ(main->calls, row.calls);
    // The touched match and its app are expected in the cache after every row, including those
    // that only show a box.
    EXPECT_EQ(cache.getZQMatchid(), 7);
    EXPECT_EQ(cache.getMatchAppId(), 70);
    EXPECT_EQ(main->GetCfgGui("KW_MSGBOX_HINT")->IsRender() != 0, row.box != nullptr);
    if (row.box) {
      EXPECT_EQ(boxText(), row.box);
    }
  }
  // A match the cache does not know: nothing, and the common handling is skipped.
  game.clearMobileGameListInfo();
  game.addGroupInfo(GroupInfoX{});
  // Only match 7 was put into the cache, so 99 has a room but no match information. Both sign-up
  // and enter must then answer 0 instead of BASE.
  game.addRoomExtOfGroup(0, {{"matchid", "99"}, {"matchappid", "70"}});
  main->calls.clear();
  EXPECT_EQ(send("KW_SITE_PANEL", WidgetCodes::kClick, 1, 0), 0);
  EXPECT_EQ(send("KW_SITE_PANEL", WidgetCodes::kClick, 0, 0), 0);
  EXPECT_TRUE(main->calls.empty());
  game.clearMobileGameListInfo();
}

TEST_F(MainCommandsTest, AnOrdinaryRoomIsEnteredOnlyWithEnoughMoneyElseTheRechargeHintShows) {
  struct Row {
    // The limit is inclusive: a score of 0 meets a limit of 0 and joins, but falls short of 1000.
    int minScore;  // the room's limit; the player has no score
    bool joined;
  };
  GameDataCache& game = *GameDataCache::sharedCache();
  for (const Row row : {Row{0, true}, Row{1000, false}}) {
    SCOPED_TRACE(row.minScore);
    game.clearMobileGameListInfo();
    GroupInfoX group;
    RoomInfoX room;
    room.name = "room";
    room.minScore = row.minScore;
    // The empty room in front puts the named one at index 1, so the test would notice a handler
    // that ignored the row and always took the first room.
    group.rooms = {RoomInfoX{}, room};
    game.addGroupInfo(group);
    main->calls.clear();
    EXPECT_EQ(send("KW_SITE_PANEL", WidgetCodes::kClick, 0, 1), BASE);
    // The clicked room is expected to be the current one whether or not it is then joined.
    EXPECT_EQ(game.getCurrentRoom().name, "room");
    EXPECT_EQ(main->calls,
              row.joined ? std::vector<std::string>{"JoinRoom 1"} : std::vector<std::string>{});
  }
  game.clearMobileGameListInfo();
}

TEST_F(MainCommandsTest, UserTypeButtonsChooseTheirTypeAndLoadItsNames) {
  // An extra area brings its own button. Its key is matched against the command and its index text
  // becomes the user type, so "101" gives OnBtnUserType 101. KW_BTN_SOUTH belongs to no area and
  // only gets the common answer.
  ISceneFlow::ExtraAreaInfo area;
  area.index = "101";
  area.btnKey = "KW_BTN_NORTH";
  CSceneFlow::ms_sceneData.extraAreas = {area};
  struct Row {
    const char* key;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {"KW_BTN_PLMR", {"OnBtnUserType 0", "LoadListName 0"}},
      {"KW_BTN_VELTORO", {"OnBtnUserType 1", "LoadListName 1"}},
      {"KW_BTN_SORFINX", {"OnBtnUserType 2", "LoadListName 2"}},
      {"KW_BTN_MORVANTA", {"OnBtnUserType 4", "LoadListName 4"}},
      {"KW_BTN_NORTH", {"OnBtnUserType 101", "LoadListName 101"}},
      {"KW_BTN_SOUTH", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    main->calls.clear();
    EXPECT_EQ(send(row.key, WidgetCodes::kRadioChosen, 1), BASE);
    EXPECT_EQ(main->calls, row.calls);
  }
  // The scene data is static and would carry the added area into later tests.
  CSceneFlow::ms_sceneData.extraAreas.clear();
}

TEST_F(MainCommandsTest, TheEditBackgroundShakesLeftRightAndComesBackToItsStart) {
  GUI* back = main->GetCfgGui("KW_GUI_EDIT_BACK");
  ASSERT_NE(back, nullptr);
  // Taken before the shake starts, so that every stop is measured from the resting place.
  const float x0 = back->GetStartPosX();
  // A login with an empty field: the first move to x0 - 12 has ended,
  // four to come; each move's end comes back as the next command.
  main->startShake(4);
  // Reports the end of the first move by hand, which starts the second; the later ends arrive
  // while frames run.
  send("KW_GUI_EDIT_BACK", GUICMD_MOVE_END);
  // Two frames a move: where the background is after each move.
  std::vector<float> stops;
  for (int move = 0; move < 5; ++move) {
    frames(2);
    stops.push_back(back->GetStartPosX());
  }
  // The comparison is exact, so the background must return to x0 without drift. The fifth stop
  // equals the fourth, which shows that the end of the last move starts no further one.
  EXPECT_THAT(stops, ElementsAre(x0 + 12, x0 - 12, x0 + 12, x0, x0));
  // -1 is the counter's resting value once no move is left.
  EXPECT_EQ(main->m_nEditBackMove, -1);
  EXPECT_TRUE(back->IsRender());
}

}  // namespace
