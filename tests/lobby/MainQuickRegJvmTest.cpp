// The main lobby's quick registration over the Android side: the service's
// answers, the allocated account kept sealed for the next guest logins,
// its user type by the lobby's area and the checked extra areas, the
// panel and the answers to sending the account by SMS.
#include "tests/lobby/LoginFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Exercises the real quick registration answers on the login root. The settings, the flow step and
// the caches are shared, so SetUp brings them back to a known state for each test.
class MainQuickRegTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // Two extra areas whose index also serves as the user type of an account made there. They are
    // listed as north, then south, and that order decides when both buttons are checked.
    ISceneFlow::ExtraAreaInfo north;
    north.index = "101";
    north.btnKey = "KW_BTN_NORTH";
    north.logoKey = "KW_GUI_NORTH_LOGO";
    ISceneFlow::ExtraAreaInfo south;
    south.index = "102";
    south.btnKey = "KW_BTN_SOUTH";
    CSceneFlow::ms_sceneData.extraAreas = {north, south};
    LobbyDataCache::sharedCache()->setDefAreaID("5");
    // Scripts the Java answer that supplies the "1.0.0" seen later in the analytics line.
    EmbeddedJvm::script("GetInfoFormJava:2", "1.0.0");
    for (const char* key : {"KW_DATA_CUR_TYPE", "KW_DATA_CUR_NAME", "KW_DATA_QUICK_REG_NAME",
                            "KW_DATA_QUICK_REG_KEY", "KW_DATA_SAVE_COUNT_0", "KW_DATA_SAVE_COUNT_101",
                            "KW_DATA_SAVE_COUNT_102"})
      SysFunc::RemoveData(key);
    // Runs after the keys are removed, so that the account data starts from the emptied settings.
    CFlowStep::sharedFlowStep()->InitDataUser();
  }

  static std::string Stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "<none>";
  }
  static std::string Text(LoginMain& main, const char* key) {
    return LoginMain::WidgetText(main.GetCfgGui(key));
  }
  static bool Shown(LoginMain& main, const char* key) {
    GUI* widget = main.GetCfgGui(key);
    return widget && widget->IsRender();
  }
  // Today as the number ChangeData makes of the date, the form kept under "KW_DATA_IS_NEWPLAYER".
  // Taking 1 off it stands for a start one day ago.
  static int Today() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    return GameDataCache::ChangeData(year, month, day);
  }
  // The key the guest login would use; empty when none opens.
  static std::string QuickKey() {
    std::string key;
    return AccountSeal::Load("KW_DATA_QUICK_REG_KEY", key) ? key : "";
  }
  // To uncheck, the button first leaves its radio group, so that the change concerns this button
  // alone. Checking keeps the group as it is.
  static void Check(LoginMain& main, const char* key, bool checked) {
    auto* button = static_cast<uiPushButton*>(main.GetCfgGui(key));
    if (checked) {
      button->SetCheck(1, 1);
    } else {
      button->SetRadio(uiPushButton::kNoGroup);
      button->SetCheck(0, 1);
    }
  }
};

TEST_F(MainQuickRegTest, AnAllocatedAccountIsKeptSealedAndShownOnTheLoginPanel) {
  // Codes 0, 1 and 2 all deliver an account and must end in the same state.
  for (const int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    LoginMain* main = runLogin();
    // The wait is put up first, so that the check below proves that the answer took it down.
    main->ShowLoading(1, 8, uiRoot::LOAD_LOGGING_IN);
    EXPECT_EQ(main->OnRespQuickRegister(code, "", "guest0" + std::to_string(code), "k-secret", true, 5, 6), 1);
    const std::string name = "guest0" + std::to_string(code);
    EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
    EXPECT_TRUE(Shown(*main, "KW_GUI_LOGIN_BACK"));
    EXPECT_THAT(main->sounds, ElementsAre("MainMenu.MoveUp"));
    EXPECT_EQ(Stored("KW_DATA_CUR_TYPE"), "0");
    EXPECT_EQ(Stored("KW_DATA_CUR_NAME"), name);
    EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), name);
    // The settings file never holds the plain key.
    EXPECT_EQ(Stored("KW_DATA_QUICK_REG_KEY").rfind("v1:", 0), 0u);
    EXPECT_EQ(QuickKey(), "k-secret");
    EXPECT_EQ(Text(*main, "KW_EDIT_USERNAME"), name);
    EXPECT_EQ(Text(*main, "KW_EDIT_PASSWORD"), "k-secret");
    EXPECT_TRUE(LobbyDataCache::sharedCache()->getIsSavePwd());
    std::string sealed;
    // The account list holds the key sealed as well. It must be opened to compare it, and value_or
    // turns a failed opening into a plain mismatch.
    ASSERT_TRUE(CFlowStep::sharedFlowStep()->FindUserInfo(0, name, sealed));
    EXPECT_EQ(AccountSeal::Open(sealed).value_or(""), "k-secret");
    EXPECT_THAT(main->boxes, IsEmpty());
  }
}

TEST_F(MainQuickRegTest, ARefusalShowsTheServicesTextAndKeepsTheStoredAccount) {
  LoginMain* main = runLogin();
  // Stores an account first, so that there is something a refusal could wrongly overwrite.
  main->OnRespQuickRegister(0, "", "guest01", "k1", false, 0, 0);
  for (const int code : {3, -1, 99}) {
    SCOPED_TRACE(code);
    // Each code gets a new root, because the accepted registration above raised the login panel on
    // the first one, and boxes would add up from code to code.
    main = runLogin();
    main->OnRespQuickRegister(code, "账号已满", "other", "k2", false, 0, 0);
    EXPECT_THAT(main->boxes, ElementsAre("快速注册/转正错误|账号已满"));
    EXPECT_FALSE(Shown(*main, "KW_GUI_LOGIN_BACK"));
    EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), "guest01");
    EXPECT_EQ(QuickKey(), "k1");
  }
}

TEST_F(MainQuickRegTest, OnlyTheFirstDaysAllocationCountsTheStart) {
  struct Row {
    int code;
    int day;
    bool counted;
  };
  // Only code 0 on day 0 is counted. The same code a day later is not, and neither are codes 1 and
  // 2 on the first day.
  for (const Row row : {Row{0, 0, true}, Row{0, 1, false}, Row{1, 0, false}, Row{2, 0, false}}) {
    SCOPED_TRACE(std::to_string(row.code) + " day " + std::to_string(row.day));
    // The first day has to be stored before the answer arrives, as the answer works out the days
    // passed from it.
    SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", Today() - row.day);
    collect.log.clear();
    LogCapture log;
    LoginMain* main = runLogin();
    main->OnRespQuickRegister(row.code, "", "guest01", "k1", false, 0, 0);
    const std::string count = "count 启动 1.0.0(分配账号成功) sent新玩家行为(当日)";
    if (row.counted) {
      EXPECT_THAT(collect.log, Contains(count));
    } else {
      EXPECT_THAT(collect.log, Not(Contains(count)));
    }
    if (row.code == 0) {
      // The log line ends in the number of days since the first one, so it is 0 or 1 here.
      EXPECT_THAT(log.texts(), Contains("TK:OnRespQuickRegister:" + std::to_string(row.day)));
    }
  }
}

TEST_F(MainQuickRegTest, TheQuickAccountsTypeFollowsTheAreaAndTheLastCheckedExtraArea) {
  struct Row {
    const char* areaId;
    bool north;
    bool south;
    const char* type;
  };
  // Outside area "5" the type stays 0 whatever is checked; "10", "1" and "100" all show it. In
  // area "5" a checked extra area gives its index, and with both checked the later one wins, which
  // is 102.
  const Row rows[] = {{"10", true, true, "0"},   {"1", true, false, "0"},  {"100", false, true, "0"},
                      {"5", false, false, "0"},  {"5", true, false, "101"}, {"5", false, true, "102"},
                      {"5", true, true, "102"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.areaId) + (row.north ? " north" : "") + (row.south ? " south" : ""));
    LobbyDataCache::sharedCache()->setDefAreaID(row.areaId);
    LoginMain* main = runLogin();
    // Unchecked in every row, so that only the area and the two extra buttons differ between them.
    Check(*main, "KW_BTN_PLMR", false);
    Check(*main, "KW_BTN_NORTH", row.north);
    Check(*main, "KW_BTN_SOUTH", row.south);
    main->SaveQuickRegisterInfo("guest01", "k1");
    EXPECT_EQ(Stored("KW_DATA_CUR_TYPE"), row.type);
    // The saved name's key is made of the type and a position in that type's list. For type 102 it
    // is "KW_DATA_SAVE_NAME_102_0".
    const std::string saved = std::string("KW_DATA_SAVE_NAME_") + row.type + "_0";
    EXPECT_EQ(Stored(saved.c_str()), "guest01");
  }
}

TEST_F(MainQuickRegTest, ASecondAllocationReplacesTheQuickAccountAndAnEmptyKeyLeavesNoOldOne) {
  LoginMain* main = runLogin();
  main->OnRespQuickRegister(0, "", "guest01", "k1", false, 0, 0);
  main->OnRespQuickRegister(0, "", "guest02", "k2", false, 0, 0);
  EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), "guest02");
  EXPECT_EQ(QuickKey(), "k2");
  std::string sealed;
  // Only the quick account is replaced. The first guest is still in the account list beside the
  // second.
  EXPECT_TRUE(CFlowStep::sharedFlowStep()->FindUserInfo(0, "guest01", sealed));
  EXPECT_TRUE(CFlowStep::sharedFlowStep()->FindUserInfo(0, "guest02", sealed));
  main->OnRespQuickRegister(0, "", "guest03", "", false, 0, 0);
  EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), "guest03");
  // An empty key removes the stored one. If "k2" stayed, it would be paired with the name guest03,
  // to which it does not belong.
  EXPECT_EQ(Stored("KW_DATA_QUICK_REG_KEY"), "<none>");
}

TEST_F(MainQuickRegTest, TheNextGuestLoginLogsInWithTheStoredAccount) {
  GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl,
                                              "http://127.0.0.1:9/quick");
  // The area kept for guest logins; it comes back as the last part of the recorded login, 101.
  SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", 101);
  LoginMain* main = runLogin();
  main->OnRespQuickRegister(0, "", "guest01", "k-secret", false, 0, 0);
  lobby.calls.clear();
  // Although a registration service is configured, the stored account is used: its key is unsealed
  // and passed on in plain form to the lobby's login.
  CFlowStep::sharedFlowStep()->LoginAnony();
  EXPECT_THAT(lobby.calls, ElementsAre("Login guest01 k-secret 101"));
}

TEST_F(MainQuickRegTest, ThePanelShowsTheAccountAndHidingForgetsTheKey) {
  struct Row {
    bool phonePart;
  };
  for (const Row row : {Row{true}, Row{false}}) {
    SCOPED_TRACE(row.phonePart);
    LoginMain* main = runLogin();
    // The last argument chooses between two endings of the panel: 1 shows the SMS part, 0 shows
    // the OK button, and never both.
    main->ShowQuickReg("guest01", "k-secret", "您的账号", row.phonePart ? 1 : 0);
    EXPECT_TRUE(Shown(*main, "KW_GUI_QUICK_REG_BACK"));
    EXPECT_EQ(Text(*main, "KW_TEXT_QUICK_REG"), "您的账号");
    EXPECT_EQ(Text(*main, "KW_TEXT_QUICK_REG_NAME"), "guest01");
    EXPECT_EQ(Text(*main, "KW_TEXT_QUICK_REG_KEY"), "k-secret");
    EXPECT_EQ(Shown(*main, "KW_GUI_QUICK_REG_SMG_BACK"), row.phonePart);
    EXPECT_EQ(Shown(*main, "KW_BTN_QUICK_REG_OK"), !row.phonePart);
    main->HideQuickReg();
    EXPECT_FALSE(Shown(*main, "KW_GUI_QUICK_REG_BACK"));
    // Hiding also empties the key's text, so the plain key does not stay in a hidden widget.
    EXPECT_EQ(Text(*main, "KW_TEXT_QUICK_REG_KEY"), "");
  }
}

TEST_F(MainQuickRegTest, TheSmsAnswerIsShownInABox) {
  struct Row {
    int code;
    const char* text;
    const char* box;
  };
  // Success has an empty title and a fixed text, so "ignored" does not appear. Failures put the
  // service's text after the title, and an empty one leaves "发送失败|".
  for (const Row row : {Row{0, "ignored", "|发送成功"}, Row{3, "号码错误", "发送失败|号码错误"},
                        Row{-1, "", "发送失败|"}}) {
    SCOPED_TRACE(row.code);
    LoginMain* main = runLogin();
    // The answer is 1 for failures too, so it says nothing about whether the message was sent.
    EXPECT_EQ(main->OnRespShoartMsg(row.code, row.text), 1);
    EXPECT_THAT(main->boxes, ElementsAre(row.box));
  }
}

}  // namespace
