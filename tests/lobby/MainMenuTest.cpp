// The main lobby's reduced root on a recording subclass: the bundle and
// account texts at creation, the login resumed at step 15 with a 5 s
// time-out ("请求超时。" after 5 s of silence), the music at step 35 once
// per process, and its command rows.
#include "tests/lobby/MainMenuFixture.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/main/uiMainMenu.h"

#include "app/flow/CSceneFlow.h"

#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using ::testing::ElementsAre;

class MainMenuTest : public MainTest {
 protected:
  // Both flags are static, and a menu that has run clears ms_bStartLogs. Setting them here gives
  // each test the state of a fresh process.
  void SetUp() override {
    MainTest::SetUp();
    uiMainMenu::ms_bStartLogs = true;
    uiMainMenu::ms_bLobbyMusic = true;
  }
  RecordingMenu* runMenu() { return runLayer<MenuScene>()->menu(); }
  // Builds the command record by hand and passes it as raw bytes with its size, the form
  // OnEventChildCommand takes. The result is the menu's own answer, which the row test compares
  // with -1.
  static int send(RecordingMenu* menu, const std::string& key, UINT code, UINT first) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = first;
    return menu->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  // The key must be in the fixture layout, because the widget is used without a null check.
  static bool Shown(RecordingMenu* menu, const char* key) {
    return menu->GetCfgGui(key)->IsRender() != 0;
  }
};

TEST_F(MainMenuTest, TheLoginIsResumedAtStepFifteenAndTimesOutAfterFiveSeconds) {
  RecordingMenu* menu = runMenu();
  ASSERT_NE(menu, nullptr);
  while (menu->GetStartupStep() < 14) frame();
  // The loop stops at step 14, where the wait is not yet up. One frame is one step, so the next
  // frame is step 15.
  EXPECT_FALSE(Shown(menu, "KW_LOADING_BACK"));
  frame();
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_LOGIN);
  EXPECT_TRUE(Shown(menu, "KW_LOADING_BACK"));
  // 4900 ms is just short of the 5000 ms limit and the further 200 ms make 5100, just past it. The
  // frame after each advance lets the menu look at the clock.
  advance(4900);
  frame();
  EXPECT_FALSE(Shown(menu, "KW_MSGBOX_HINT"));
  advance(200);
  frame();
  EXPECT_FALSE(Shown(menu, "KW_LOADING_BACK"));
  ASSERT_TRUE(Shown(menu, "KW_MSGBOX_HINT"));
  EXPECT_EQ(RecordingMenu::WidgetText(menu->GetCfgGui("KW_TEXT_HINT")), "请求超时。");
}

TEST_F(MainMenuTest, AFlowPastTheLoginAsksForTheUserWithoutAWait) {
  // The flow has to be moved before the menu runs, because the menu decides by it during its
  // startup steps.
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_RELINK_ROOM_OK);
  RecordingMenu* menu = runMenu();
  relay.calls.clear();
  while (menu->GetStartupStep() < 15) frame();
  // Creation's own calls were cleared, so both requests belong to the startup steps up to 15.
  EXPECT_THAT(relay.calls, ElementsAre("LoadUserInfo", "LoadUserInfo"));
  EXPECT_FALSE(Shown(menu, "KW_LOADING_BACK"));
}

TEST_F(MainMenuTest, TheMusicStartsAtStepThirtyFiveOncePerProcess) {
  RecordingMenu* menu = runMenu();
  while (menu->GetStartupStep() < 34) frame();
  // Still silent at step 34; the single frame that follows is step 35.
  EXPECT_TRUE(menu->music.empty());
  frame();
  EXPECT_THAT(menu->music, ElementsAre("MainMenu.LiangZhu"));
  frames(10);
  // The flag is cleared within the 10 frames after the music. Being static, it also applies to the
  // next menu, which stays silent although 45 frames carry it past step 35.
  EXPECT_FALSE(uiMainMenu::ms_bStartLogs);
  RecordingMenu* again = runMenu();
  frames(45);
  EXPECT_TRUE(again->music.empty());
}

TEST_F(MainMenuTest, EachRowDoesItsWorkAndEndsWithTheCommonHandling) {
  struct Row {
    const char* key;
    UINT code;
    UINT first;
    // The flow target expected after the command, with 0 meaning that no scene change was asked
    // for.
    int scene;
    std::vector<std::string> calls;
    std::vector<std::string> analytics;
  };
  // Several keys appear with first as 1 and as 0 to show that the value matters: "KW_PLAYER_SEX"
  // with 1 goes to 17 and is counted, with 0 it does nothing. "MY_KW_BTN_REG_2" leads to the same
  // target 5 as the plain register button.
  const Row rows[] = {
      {"KW_GUI_LOGIN_BACK", GUICMD_BUTTON, 1, 0, {"ShowLoginPanel 0", "ShowListUser 0"}, {}},
      {"KW_GUI_LOGIN_BACK", GUICMD_BUTTON, 0, 0, {}, {}},
      {"KW_GUI_EDIT_BACK", GUICMD_BUTTON, 1, 0, {"ShowListUser 0"}, {}},
      {"KW_GUI_ANNOUNCE_BACK", GUICMD_BUTTON, 1, 0, {}, {}},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 1, 17, {}, {"first 房间 头像"}},
      {"KW_PLAYER_SEX", GUICMD_BUTTON, 0, 0, {}, {}},
      {"KW_BTN_SET", WidgetCodes::kClick, 1, 7, {"ResetAnnounce"}, {}},
      {"KW_BTN_CONSOLE", WidgetCodes::kClick, 1, 14, {"ResetAnnounce"}, {}},
      {"KW_BTN_HELP", WidgetCodes::kClick, 1, 4, {"ResetAnnounce"}, {}},
      {"KW_BTN_ONLINE", WidgetCodes::kClick, 1, 0, {}, {}},
      {"KW_BTN_REGISTER", WidgetCodes::kClick, 1, 5, {}, {}},
      {"MY_KW_BTN_REG_2", WidgetCodes::kClick, 1, 5, {}, {}},
      {"KW_BTN_LOGIN_MORVANTA",
       WidgetCodes::kClick,
       1,
       0,
       {"ShowListUser 0", "Login"},
       {"new 登录 (点击登录按钮)"}},
      {"KW_BTN_CHANGE_USER", WidgetCodes::kClick, 1, 0, {"ShowLoginPanel 1"}, {}},
      {"KW_BTN_USER_NO_LIST", WidgetCodes::kClick, 1, 0, {"ShowListUser 0"}, {}},
      {"KW_BTN_BACK", WidgetCodes::kClick, 1, 0, {"ShowLoginPanel 0", "ShowListUser 0"}, {}},
      {"KW_BTN_ANNOUNCE", WidgetCodes::kClick, 1, 0, {"ShowAnnoucement 1"}, {}},
      {"KW_BTN_ANNOUNCE_CLOSE", WidgetCodes::kClick, 1, 0, {"ShowAnnoucement 0"}, {}},
      {"KW_BTN_ANNOUNCE_CLOSE", WidgetCodes::kClick, 0, 0, {}, {}},
      {"KW_BTN_STORE", WidgetCodes::kClick, 1, 0, {}, {}},
      {"KW_BTN_PLMR", WidgetCodes::kRadioChosen, 1, 0, {"OnBtnUserType 0", "LoadListName 0"}, {}},
  };
  RecordingMenu* menu = runMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.first));
    // One menu serves all rows, so the recorded calls, the analytics and the target are emptied
    // before each command. Otherwise a row that expects nothing would see the previous row's work.
    menu->calls.clear();
    collect.log.clear();
    CSceneFlow::ms_nLastTarget = 0;
    // Set to true on purpose, so that a row leading to target 5 can show that the flag was cleared
    // and not merely never set.
    CFlowStep::sharedFlowStep()->SetFillUp(true);
    // The answer is -1 even for rows that do nothing, so a caller cannot tell from it whether the
    // key was acted on.
    EXPECT_EQ(send(menu, row.key, row.code, row.first), -1);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.scene);
    if (row.scene == 5) {
      EXPECT_FALSE(CFlowStep::sharedFlowStep()->IsFillUp()) << "a new account";
    }
    EXPECT_EQ(menu->calls, row.calls);
    EXPECT_EQ(collect.log, row.analytics);
  }
}

TEST_F(MainMenuTest, TheGuestLoginWaitsEightSecondsOnlyWithALobby) {
  for (const bool lobby : {false, true}) {
    SCOPED_TRACE(lobby);
    // The global is set before the menu is built, so the menu runs its whole life with or without
    // a lobby.
    g_lpLobby = lobby ? &relay : nullptr;
    RecordingMenu* menu = runMenu();
    menu->calls.clear();
    send(menu, "KW_BTN_LOGIN_ANONYMITY", WidgetCodes::kClick, 1);
    EXPECT_THAT(menu->calls, ElementsAre("ShowListUser 0"));
    // The user list is hidden in both cases, but the wait and its deadline exist only when there
    // is a lobby that could answer.
    EXPECT_EQ(Shown(menu, "KW_LOADING_BACK"), lobby);
    EXPECT_EQ(menu->GetLoadingDeadline() != 0, lobby);
  }
  // Leaves the global on the relay for later tests, whatever order the loop uses.
  g_lpLobby = &relay;
}

}  // namespace
