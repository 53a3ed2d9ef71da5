// The reduced lobby's login panel and account answers beside the main
// lobby's: the change-user button slides with the panel, the current
// account is loaded once, the general tip shows while logging in, and its
// login, user-information and session answers are the smaller ones.
#include "tests/lobby/LoginFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/main/LoginPanel.h"
#include "lobby/main/uiMainMenu.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Contains;

// Leaves the login operations of uiMainMenu real and only listens to sounds and message boxes. The
// announcement slots are emptied so that they cannot add boxes or panels to what the login tests
// look at.
class LoginMenu : public uiMainMenu {
 public:
  std::vector<std::string> sounds;
  std::vector<std::string> boxes;

  void getSceneNode(std::string& file, std::string& layout, std::string& resolution) override {
    file = MainFixture("Login.xml");
    layout = "KW_MAINMENU";
    resolution = "960-640";
  }
  // Records the key without playing anything, so tests can compare the order of effects.
  UINT PlayEffect(LPCSTR key, BOOL) override {
    sounds.emplace_back(key);
    return 0;
  }
  // Records the box as "title|text" first and then lets the base show it, so the widgets still
  // behave as in the lobby.
  bool ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly,
                      int notifyId) override {
    boxes.push_back(title + "|" + text);
    return uiMainMenu::ShowMessageBox(title, text, okOnly, notifyId);
  }
  using uiMainMenu::m_bUserTypeChosen;
  using uiMainMenu::m_nCurUserType;

  // The announcements' slots.
  int OnRespAnnounce(bool, const std::string&) override { return 0; }
  int OnRespRoom(int, const std::string&) override { return 0; }
  void ShowAnnoucement(signed char) override {}
  void ParseAnnoucement(const std::string&) override {}
  void ResetAnnounce() override {}
  bool IsTodaySigned() override { return false; }
};

class LoginMenuScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new LoginMenu(); }
  LoginMenu* menu() { return static_cast<LoginMenu*>(GetFlowRoot()); }
};

class MainMenuLoginTest : public LoginTest {
 protected:
  // The two flags are static and outlive a test, so they are set here instead of being inherited
  // from the last one. The stored account is removed for the same reason: the first
  // ShowLoginPanel(1) would load it.
  void SetUp() override {
    LoginTest::SetUp();
    uiMainMenu::ms_bStartLogs = false;
    uiMainMenu::ms_bLobbyMusic = false;
    for (const char* key : {"KW_DATA_CUR_TYPE", "KW_DATA_CUR_NAME", "KW_DATA_CUR_SCORE", "KW_DATA_CUR_SEX"})
      SysFunc::RemoveData(key);
  }
  LoginMenu* runMenu() { return runLayer<LoginMenuScene>()->menu(); }
  // A template because the tests look at both LoginMenu and LoginMain. A key without a widget
  // counts as not shown, so a false result does not prove that the widget exists.
  template <class Root>
  static bool Shown(Root& root, const char* key) {
    GUI* widget = root.GetCfgGui(key);
    return widget && widget->IsRender();
  }
  template <class Root>
  static std::string Text(Root& root, const char* key) {
    return LoginMain::WidgetText(root.GetCfgGui(key));
  }
  static std::string Stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "<none>";
  }
};

TEST_F(MainMenuLoginTest, TheChangeUserButtonSlidesWithThePanelOnEveryChannel) {
  GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "60001");
  LoginMenu* menu = runMenu();
  GUI* change = menu->GetCfgGui("KW_BTN_CHANGE_USER");
  GUI* edit = menu->GetCfgGui("KW_GUI_EDIT_BACK");
  // Drops the Java calls made while the menu was built, so the next check sees only those of
  // ShowLoginPanel.
  EmbeddedJvm::clearCalls();
  menu->ShowLoginPanel(1);
  EXPECT_THAT(EmbeddedJvm::calls(), Not(testing::HasSubstr("doOPPOSdkLogin")));
  EXPECT_TRUE(Shown(*menu, "KW_GUI_LOGIN_BACK"));
  frames(21);
  // Down by twice its own height (20).
  EXPECT_EQ(change->GetStartPosY(), 520 + 40);
  frames(20);
  // The edit box is checked after 41 frames in all, while the button is already in place after 21.
  EXPECT_EQ(edit->GetStartPosY(), 390);
  menu->ShowLoginPanel(0);
  // Hiding switches capture off at once, before anything moves. After 10 frames the button is
  // still at 560; after 55 it is back at 520 and captures again.
  EXPECT_FALSE(change->IsCapture());
  EXPECT_FALSE(edit->IsCapture());
  frames(10);
  EXPECT_EQ(change->GetStartPosY(), 520 + 40);
  frames(45);
  EXPECT_EQ(change->GetStartPosY(), 520);
  EXPECT_TRUE(change->IsCapture());
  EXPECT_THAT(menu->sounds, ElementsAre("MainMenu.MoveUp", "MainMenu.MoveDown"));
}

TEST_F(MainMenuLoginTest, TheCurrentAccountIsLoadedOnceAndNoneStoredKeepsTheType) {
  LoginMenu* menu = runMenu();
  // The first showing does the one load. Nothing is stored yet, so the type stays 0.
  menu->ShowLoginPanel(1);
  EXPECT_EQ(menu->m_nCurUserType, 0);
  // A later showing keeps the chosen type: the main lobby's would select none.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "4");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "dave");
  // The load is already spent, so neither the stored type 4 nor the name "dave" reaches the menu.
  menu->ShowLoginPanel(1);
  EXPECT_EQ(menu->m_nCurUserType, 0);
  EXPECT_EQ(Text(*menu, "KW_EDIT_USERNAME"), "");
}

TEST_F(MainMenuLoginTest, TheStoredTypeIsLoadedAfterTheFirstDerivation) {
  // The account has to be stored before the first showing, because a later one no longer reads it.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "4");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "dave");
  LogCapture log;
  LoginMenu* menu = runMenu();
  menu->ShowLoginPanel(1);
  EXPECT_EQ(menu->m_nCurUserType, 4);
  EXPECT_EQ(Text(*menu, "KW_EDIT_USERNAME"), "dave");
  // rfind with position 0 can match only at the start of the text, so npos means that the line
  // does not begin with "AutoLoad".
  for (const std::string& text : log.texts()) EXPECT_EQ(text.rfind("AutoLoad", 0), std::string::npos);
}

TEST_F(MainMenuLoginTest, ALoginShowsTheGeneralTipWhereTheMainLobbyShowsTheLoginTip) {
  LoginMenu* menu = runMenu();
  loginpanel::SetEditText(*menu, "KW_EDIT_USERNAME", "alice");
  loginpanel::SetEditText(*menu, "KW_EDIT_PASSWORD", "secret");
  menu->Login();
  EXPECT_THAT(lobby.calls, ElementsAre("Login alice secret -1"));
  EXPECT_EQ(Text(*menu, "KW_LOADING_TIP"), "正在努力进入，请稍候");
  // The same entry is repeated on the main lobby's root, so the tip is the only thing compared
  // between the two.
  LoginMain* main = runLayer<LoginScene>()->main();
  loginpanel::SetEditText(*main, "KW_EDIT_USERNAME", "alice");
  loginpanel::SetEditText(*main, "KW_EDIT_PASSWORD", "secret");
  main->Login();
  EXPECT_EQ(Text(*main, "KW_LOADING_TIP"), "正在登录，请稍候");
}

TEST_F(MainMenuLoginTest, TheLoginAnswersAreTheSmallerOnesAndSendNoFailureEvent) {
  // What one answer code should leave behind. fillUp covers two effects: the flow step's flag and
  // the move to flow target 5.
  struct Row {
    int code;
    const char* text;
    const char* box;  // null: none
    bool waitHidden;
    bool fillUp;
  };
  // Codes 1 and 3 end the wait and show a box, each with its own title. Code 2 ends the wait
  // without a box and goes on to fill in the account. Code 4 shows no box although it carries a
  // text, and the wait stays up, as it does for 0.
  const Row rows[] = {
      {0, "", nullptr, false, false},
      {1, "服务忙", "连接游戏服务失败|服务忙", true, false},
      {2, "补填", nullptr, true, true},
      {3, "密码错误", "登陆失败|密码错误", true, false},
      {4, "封号", nullptr, false, false},
      {-1, "", nullptr, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    // The events, the flow target and the fill-up flag are shared by the rows. Without this reset,
    // the 5 and the flag left by code 2 would still be there when code 3 is checked.
    channel.events.clear();
    CSceneFlow::ms_nLastTarget = 0;
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    LoginMenu* menu = runMenu();
    menu->ShowLoginPanel(1);
    menu->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
    // Only boxes raised by the answer itself should count, so earlier ones are dropped after the
    // panel and the wait are up.
    menu->boxes.clear();
    EXPECT_EQ(menu->OnRespSRS(row.code, row.text), 1);
    EXPECT_EQ(Shown(*menu, "KW_LOADING_BACK"), !row.waitHidden);
    // For -1 the wait and the panel are checked, but the null in its row is not compared with the
    // boxes.
    if (row.code != -1) {
      if (row.box) {
        EXPECT_THAT(menu->boxes, ElementsAre(row.box));
      } else {
        EXPECT_THAT(menu->boxes, IsEmpty());
      }
    }
    // Gives the panel time to slide away before it is looked at. Only code 0 takes it down; the
    // other codes leave it up for another try.
    frames(45);
    EXPECT_EQ(Shown(*menu, "KW_GUI_LOGIN_BACK"), row.code != 0);
    EXPECT_EQ(CFlowStep::sharedFlowStep()->IsFillUp(), row.fillUp);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.fillUp ? 5 : 0);
    // rfind(prefix, 0) gives 0 exactly when the event begins with the prefix. The loop also passes
    // when no event was sent.
    for (const std::string& event : channel.events) EXPECT_NE(event.rfind("80030", 0), 0u) << event;
  }
}

TEST_F(MainMenuLoginTest, TheUserInformationStoresTheNicknameAndNoSessionIsConsumed) {
  LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  // The brand and numeric ids name the user's own entry, so they must equal those of the player
  // added below (3 and 90018).
  cache.setBrandID(3);
  cache.setNumericID(90018);
  PlayerInfoX player;
  player.nickname = "小明";
  // The sex is a character, not a number: '0' is stored as the text "0" and selects picture frame
  // 0.
  player.sex = '0';
  player.score = 42;
  player.brandId = 3;
  player.numericId = 90018;
  cache.addPlayer(player);
  LoginMenu* menu = runMenu();
  EXPECT_EQ(menu->OnRespUserInfo(), 1);
  EXPECT_EQ(Stored("KW_DATA_CUR_NAME"), "小明");
  EXPECT_EQ(Text(*menu, "KW_TEXT_NAME"), "小明");
  EXPECT_EQ(Text(*menu, "KW_TEXT_SCORE"), "42");
  EXPECT_EQ(Stored("KW_DATA_CUR_SEX"), "0");
  EXPECT_EQ(menu->GetCfgGui("KW_PLAYER_SEX")->GetAniFrameFocus(), 0);
  // The cache is shared between tests, so the player is taken out again once the answer has been
  // checked.
  cache.deletePlayer(3, 90018);
  // The purpose set before the answer is still there after it, which shows that this root leaves
  // the session for others to use.
  for (const int purpose : {1, 3, 6}) {
    GameDataCache::sharedCache()->setSessionPurpose(purpose);
    menu->OnRespTempSession(true);
    EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), purpose);
  }
  // Puts the shared purpose back to 0 so that the last value, 6, does not reach the next test.
  GameDataCache::sharedCache()->setSessionPurpose(0);
  EXPECT_THAT(menu->boxes, IsEmpty());
}

}  // namespace
