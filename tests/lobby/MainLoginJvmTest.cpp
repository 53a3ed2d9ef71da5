// The main lobby's login panel over the Android side's settings store: the
// login request (typed, Chinese, spaces, not convertible, empty fields),
// the remember flag, the slide and the shake, the user types with the
// saved accounts and the logos, the recent names and the platform's own
// login for its channel.
#include "tests/lobby/LoginFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/main/LoginPanel.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/uiEditCtrl.h"
#include "lobby/controls/uiListBox.h"
#include "lobby/controls/uiPushButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds one extra area and an empty current account to the login fixture. The tests drive the lobby
// from runLogin() directly and read the effects from the fake lobby's calls, the collected log,
// the boxes and the sounds.
class MainLoginTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // The index is also the user type: choosing type 101 shows this area's logo, its registration
    // widget and its hint.
    ISceneFlow::ExtraAreaInfo north;
    north.index = "101";
    north.areaId = "7";
    north.areaKey = "NORTH";
    north.logoKey = "KW_GUI_NORTH_LOGO";
    north.btnKey = "KW_BTN_NORTH";
    north.regKey = "KW_GUI_REG_NORTH";
    north.hintText = "请输入北方账号";
    // The assignment replaces the whole list, so 101 is the one known extra type and a number such
    // as 102 belongs to no area.
    CSceneFlow::ms_sceneData.extraAreas = {north};
    for (const char* key : {"KW_DATA_CUR_TYPE", "KW_DATA_CUR_NAME"}) SysFunc::RemoveData(key);
  }

  // An account saved by the login flow as a successful login saves it.
  static void SaveAccount(int type, const std::string& name, const std::string& key) {
    // SaveDataUser gets an empty PlayerInfoX, so the name and the key come from the cache, which
    // must be filled before the call.
    LobbyDataCache& cache = *LobbyDataCache::sharedCache();
    cache.setUserName(name);
    cache.setPassWord(key);
    cache.setIsSavePwd(true);
    CFlowStep::sharedFlowStep()->SaveDataUser(PlayerInfoX{}, type);
    // Emptied again, so that a name or key that later appears in the edits comes from the store
    // and not from here.
    cache.setUserName("");
    cache.setPassWord("");
  }

  static void Type(LoginMain& main, const char* key, const std::string& text) {
    loginpanel::SetEditText(main, key, text);
  }
  static bool Shown(LoginMain& main, const char* key) {
    // A key without a widget also reads as not shown, so false means hidden or absent.
    GUI* widget = main.GetCfgGui(key);
    return widget && widget->IsRender();
  }
  static std::string Text(LoginMain& main, const char* key) {
    return LoginMain::WidgetText(main.GetCfgGui(key));
  }
  // The panel shown and its slide finished.
  static void ShowPanel(LoginMain& main) {
    main.ShowLoginPanel(1);
    // Forty frames cover the ten-frame delay of the edits and the slide that follows; positions
    // read earlier would still be moving.
    frames(40);
  }
};

TEST_F(MainLoginTest, ALoginSendsTheConvertedAccountOrAsksForTheMissingField) {
  struct Row {
    const char* name;
    const char* password;
    int type;
    bool sent;
    const char* label;
  };
  // Types 0, 1 and 2 have labels of their own; the others are logged by number, so 4 and 101 both
  // give the general text with their number in it.
  const Row rows[] = {
      {"alice", "secret", 0, true, "(Morvanta通行证登录)"},
      {"bob", "pw", 1, true, "(Veltoro用户登录)"},
      {"carol", "pw", 2, true, "(Morvanta用户登录)"},
      {"dave", "pw", 4, true, "(登录类型：4)"},
      {"erin", "pw", 101, true, "(登录类型：101)"},
      {"张三", "密码", 0, true, "(Morvanta通行证登录)"},
      // Spaces are a name: nothing is trimmed.
      {"   ", "pw", 0, true, "(Morvanta通行证登录)"},
      {"", "pw", 0, false, nullptr},
      {"alice", "", 0, false, nullptr},
      // No GB2312 form: the lobby would get an empty text.
      {"한국", "pw", 0, false, nullptr},
      {"alice", "😀", 0, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + "/" + row.password);
    // The fake lobby and the log serve all rows, so each row starts with both empty.
    lobby.calls.clear();
    collect.log.clear();
    LoginMain* main = runLogin();
    // Showing the panel chooses a type and may fill the edits, so the row's type and texts are set
    // only afterwards.
    ShowPanel(*main);
    main->m_nCurUserType = row.type;
    Type(*main, "KW_EDIT_USERNAME", row.name);
    Type(*main, "KW_EDIT_PASSWORD", row.password);
    main->Login();
    if (!row.sent) {
      EXPECT_THAT(lobby.calls, IsEmpty());
      // Login only starts the shake; the counter runs down in later frames, and none has run yet.
      // As the edit background exists, the shake takes the place of a message box.
      EXPECT_EQ(main->m_nShake, 4);
      EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
      EXPECT_THAT(main->boxes, IsEmpty());
      continue;
    }
    // One call is expected, with the GB2312 forms of both texts and the type, such as "Login alice
    // secret 0" for the first row.
    EXPECT_THAT(lobby.calls, ElementsAre("Login " + Gb(row.name) + " " + Gb(row.password) + " " +
                                         std::to_string(row.type)));
    EXPECT_THAT(collect.log, Contains(std::string("new 登录 ") + row.label));
    EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
  }
}

TEST_F(MainLoginTest, WithoutTheEditBackgroundABoxAsksForTheMissingField) {
  // This layout lacks the edit background, so there is nothing to shake. It has to be chosen
  // before runLogin() builds the lobby.
  LoginMain::node = "KW_MAINMENU_BARE";
  struct Row {
    const char* name;
    const char* password;
    const char* box;
  };
  // The name is checked first: with both fields empty only the name is asked for. A password
  // without GB2312 form counts as missing.
  for (const Row row : {Row{"", "pw", "|请输入用户名"}, Row{"", "", "|请输入用户名"},
                        Row{"alice", "", "|请输入密码"}, Row{"alice", "한국", "|请输入密码"}}) {
    SCOPED_TRACE(std::string(row.name) + "/" + row.password);
    LoginMain* main = runLogin();
    Type(*main, "KW_EDIT_USERNAME", row.name);
    Type(*main, "KW_EDIT_PASSWORD", row.password);
    main->Login();
    EXPECT_THAT(main->boxes, ElementsAre(row.box));
    EXPECT_THAT(lobby.calls, IsEmpty());
  }
}

TEST_F(MainLoginTest, WithoutALobbyObjectNothingIsSent) {
  LoginMain* main = runLogin();
  // Taken away after start-up, so that only Login() meets the missing object. Both fields are
  // filled below, which rules out the missing-field path as the reason that nothing is sent.
  g_lpLobby = nullptr;
  Type(*main, "KW_EDIT_USERNAME", "alice");
  Type(*main, "KW_EDIT_PASSWORD", "secret");
  main->Login();
  EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
  EXPECT_THAT(collect.log, IsEmpty());
}

TEST_F(MainLoginTest, TheRememberFlagIsSetBeforeTheLobbyAnswers) {
  for (const bool remember : {true, false}) {
    SCOPED_TRACE(remember);
    LoginMain* main = runLogin();
    // The flag has no variable in the panel: whichever of the two buttons is rendered tells the
    // choice, so they are always set as opposites.
    main->LCCFunc::SetRender("KW_BTN_SAVE_KEY", remember ? 1 : 0);
    main->LCCFunc::SetRender("KW_BTN_UNSAVE_KEY", remember ? 0 : 1);
    // The cache and the local start with the opposite value, so the check passes only if Login()
    // wrote the flag before it called the lobby.
    LobbyDataCache::sharedCache()->setIsSavePwd(!remember);
    bool seen = !remember;
    lobby.onLogin = [&seen] { seen = LobbyDataCache::sharedCache()->getIsSavePwd(); };
    Type(*main, "KW_EDIT_USERNAME", "alice");
    Type(*main, "KW_EDIT_PASSWORD", "secret");
    main->Login();
    EXPECT_EQ(seen, remember);
    // The callback refers to a local of this loop pass and must not outlive it.
    lobby.onLogin = nullptr;
  }
}

TEST_F(MainLoginTest, AnEmptyFieldShakesTheEditBackgroundFrameByFrame) {
  LoginMain* main = runLogin();
  ShowPanel(*main);
  GUI* back = main->GetCfgGui("KW_GUI_EDIT_BACK");
  // The home position; the offsets below are measured from it.
  const float x0 = main->m_fEditBackX;
  ASSERT_EQ(x0, 600);
  main->Login();
  // Five moves of two frames: left, right, left, right, home.
  std::vector<float> ends;
  for (int move = 0; move < 5; ++move) {
    // Each sample is taken at the end of a move, so the list holds the turning points: 12 to
    // either side and finally 0, after ten frames in all.
    frames(2);
    ends.push_back(back->GetStartPosX() - x0);
  }
  EXPECT_THAT(ends, ElementsAre(-12, 12, -12, 12, 0));
  // Two more frames let the state settle: -1 stands for no move running, and the shake count is
  // used up.
  frames(2);
  EXPECT_EQ(main->m_nEditBackMove, -1);
  EXPECT_EQ(main->m_nShake, 0);
  EXPECT_TRUE(back->IsRender());
}

TEST_F(MainLoginTest, ThePanelSlidesInAndOutAndComesBackToItsPlace) {
  LoginMain* main = runLogin();
  GUI* back = main->GetCfgGui("KW_GUI_LOGIN_BACK");
  GUI* edit = main->GetCfgGui("KW_GUI_EDIT_BACK");
  GUI* bar = main->GetCfgGui("KW_GUI_USER_TYPE_BAR");
  GUI* logos = main->GetCfgGui("KW_BUFFER_USER_TYPE_LOGO");
  main->ShowLoginPanel(1);
  EXPECT_EQ(back->GetInAnimation(), GUIAnimation::GetAnimationByID(1));
  EXPECT_EQ(back->GetOutAnimation(), GUIAnimation::GetAnimationByID(2));
  EXPECT_TRUE(back->IsRender());
  // No frame has run yet: the edits already stand 330 below their place, at 720, and will rise
  // from there.
  EXPECT_EQ(edit->GetStartPosY(), 390 + 330);
  EXPECT_THAT(main->sounds, ElementsAre("MainMenu.MoveUp"));
  // The type bar leaves at once, the edits and logos after ten frames.
  frames(10);
  // The bar started at 630 and has moved, while the edits still wait at 720.
  EXPECT_LT(bar->GetStartPosY(), 300 + 330);
  EXPECT_EQ(edit->GetStartPosY(), 390 + 330);
  frames(30);
  // Exact values: the slide must end on the layout's own positions, since any remainder would add
  // up over repeated showings.
  for (const auto& [widget, y] : {std::pair{edit, 390.0f}, {bar, 300.0f}, {logos, 350.0f}}) {
    EXPECT_EQ(widget->GetStartPosX(), 600);
    EXPECT_EQ(widget->GetStartPosY(), y);
  }
  main->ShowLoginPanel(0);
  // The edit's capture is off while the panel slides out and comes back at the end, although the
  // edit is then hidden, so the next showing finds it on.
  EXPECT_FALSE(edit->IsCapture());
  EXPECT_THAT(main->sounds, ElementsAre("MainMenu.MoveUp", "MainMenu.MoveDown"));
  frames(45);
  EXPECT_FALSE(back->IsRender());
  EXPECT_EQ(edit->GetStartPosY(), 390 + 330);
  EXPECT_FALSE(edit->IsRender());
  EXPECT_FALSE(bar->IsRender());
  EXPECT_TRUE(edit->IsCapture());
  // A second showing brings the panel to the same place, not below it.
  ShowPanel(*main);
  EXPECT_EQ(edit->GetStartPosY(), 390);
  EXPECT_EQ(bar->GetStartPosY(), 300);
  EXPECT_EQ(main->GetCfgGui("KW_BTN_CHANGE_USER")->GetStartPosY(), 520);
}

TEST_F(MainLoginTest, AQuickToggleReversesTheSlideFromWhereItIs) {
  LoginMain* main = runLogin();
  GUI* edit = main->GetCfgGui("KW_GUI_EDIT_BACK");
  ShowPanel(*main);
  main->ShowLoginPanel(0);
  // Stops the hiding midway; the two checks below make sure that the edits are strictly between
  // 390 and 720 when the direction changes.
  frames(10);
  const float halfway = edit->GetStartPosY();
  EXPECT_GT(halfway, 390);
  EXPECT_LT(halfway, 390 + 330);
  main->ShowLoginPanel(1);
  frames(40);
  // The target is still the layout's 390. A target reckoned from the midway position would leave
  // the panel displaced.
  EXPECT_EQ(edit->GetStartPosY(), 390);
  EXPECT_TRUE(edit->IsRender());
}

TEST_F(MainLoginTest, TheFirstShowingDerivesTheTypeFromTheCheckedButton) {
  struct Row {
    const char* checked;  // null: none checked
    int type;
  };
  // Each button stands for a fixed type, an extra area's button for the area's number, and no
  // checked button gives -1.
  for (const Row row : {Row{"KW_BTN_PLMR", 0}, Row{"KW_BTN_SORFINX", 2}, Row{"KW_BTN_VELTORO", 1},
                        Row{"KW_BTN_MORVANTA", 4}, Row{"KW_BTN_NORTH", 101}, Row{nullptr, -1}}) {
    SCOPED_TRACE(row.checked ? row.checked : "none");
    LoginMain* main = runLogin();
    auto* passport = static_cast<uiPushButton*>(main->GetCfgGui("KW_BTN_PLMR"));
    // The passport button is the checked one when nothing is stored. It leaves its radio group and
    // is unchecked, so that the row's button, or none at all, is the only one checked.
    passport->SetRadio(uiPushButton::kNoGroup);
    passport->SetCheck(0, 1);
    if (row.checked) static_cast<uiPushButton*>(main->GetCfgGui(row.checked))->SetCheck(1, 1);
    main->ShowLoginPanel(1);
    EXPECT_TRUE(main->m_bUserTypeChosen);
    EXPECT_EQ(main->m_nCurUserType, row.type);
    // Once chosen, the checked button is not read again: with no stored
    // type the next showing selects none.
    static_cast<uiPushButton*>(main->GetCfgGui("KW_BTN_MORVANTA"))->SetCheck(1, 1);
    main->ShowLoginPanel(1);
    EXPECT_EQ(main->m_nCurUserType, -1);
  }
}

TEST_F(MainLoginTest, HidingBeforeAnyShowingLeavesTheTypeUnchosen) {
  LoginMain* main = runLogin();
  // Hiding a panel that was never shown must do nothing: were the type marked as chosen here, the
  // first showing would no longer read the checked button.
  main->ShowLoginPanel(0);
  EXPECT_FALSE(main->m_bUserTypeChosen);
  EXPECT_THAT(main->sounds, IsEmpty());
}

TEST_F(MainLoginTest, TheStoredTypeChecksItsButtonAndFillsTheLastAccount) {
  // Type 4 gets two accounts, so that the row with the unknown name "nobody" shows that neither
  // "dave" nor "dora" is filled in its place.
  SaveAccount(2, "carol", "key-c");
  SaveAccount(4, "dave", "key-d");
  SaveAccount(4, "dora", "key-e");
  struct Row {
    const char* type;  // null: none stored
    const char* name;
    const char* checked;
    int current;
    const char* shownName;
    const char* shownKey;
  };
  const Row rows[] = {
      // Nothing stored: the edits stay, the checked button gives the type.
      {nullptr, nullptr, "KW_BTN_PLMR", 0, "typed", "typed-key"},
      {"2", "carol", "KW_BTN_SORFINX", 2, "carol", "key-c"},
      // A type without button: the checked one stays, and the type of
      // none fills nothing of the other type.
      {"3", "guest", "KW_BTN_PLMR", 0, "", ""},
      // A name without saved account: the name, no key.
      {"4", "nobody", "KW_BTN_MORVANTA", 4, "nobody", "typed-key"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type ? row.type : "none");
    // Removed for each row, so that null really means nothing stored, whatever SaveAccount or the
    // row before left.
    SysFunc::RemoveData("KW_DATA_CUR_TYPE");
    SysFunc::RemoveData("KW_DATA_CUR_NAME");
    if (row.type) SysFunc::SaveStringData("KW_DATA_CUR_TYPE", row.type);
    if (row.name) SysFunc::SaveStringData("KW_DATA_CUR_NAME", row.name);
    LoginMain* main = runLogin();
    // The typed texts tell three results apart: kept as "typed", emptied, or replaced by the saved
    // account.
    Type(*main, "KW_EDIT_USERNAME", "typed");
    Type(*main, "KW_EDIT_PASSWORD", "typed-key");
    main->ShowLoginPanel(1);
    EXPECT_NE(static_cast<uiPushButton*>(main->GetCfgGui(row.checked))->GetCheck(), 0u);
    EXPECT_EQ(main->m_nCurUserType, row.current);
    EXPECT_EQ(Text(*main, "KW_EDIT_USERNAME"), row.shownName);
    EXPECT_EQ(Text(*main, "KW_EDIT_PASSWORD"), row.shownKey);
  }
}

TEST_F(MainLoginTest, AnotherTypeClearsTheEditsAndFillsItsFirstSavedAccount) {
  SaveAccount(4, "dave", "key-d");
  SaveAccount(4, "dora", "key-e");
  // The current account is "alice" of type 0, for which no account with a key is saved.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "0");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "alice");
  struct Row {
    int type;
    const char* name;
    const char* key;
  };
  // Type 4 takes its first account, "dave", not the later "dora". Type 1 has none, so both edits
  // end empty. Type 0 is the stored type: its name is filled in, but the edits are not cleared
  // first, so the typed key stays.
  for (const Row row : {Row{4, "dave", "key-d"}, Row{1, "", ""}, Row{0, "alice", "typed-key"}}) {
    SCOPED_TRACE(row.type);
    LoginMain* main = runLogin();
    Type(*main, "KW_EDIT_USERNAME", "typed");
    Type(*main, "KW_EDIT_PASSWORD", "typed-key");
    main->OnBtnUserType(static_cast<ILobby::USERTYPE>(row.type));
    EXPECT_EQ(Text(*main, "KW_EDIT_USERNAME"), row.name);
    EXPECT_EQ(Text(*main, "KW_EDIT_PASSWORD"), row.key);
  }
}

TEST_F(MainLoginTest, ChoosingATypeShowsItsLogoAloneAndItsPlaceholder) {
  struct Row {
    int type;
    const char* logo;  // null: nothing changes
    const char* hint;
  };
  // The last three rows have no logo: 3 and -1 have none of their own, and 102 is not among the
  // extra areas.
  const Row rows[] = {{0, "KW_GUI_PLMR_LOGO", "请输入Morvanta通行证"},
                      {1, "KW_GUI_VELTORO_LOGO", "请输入Veltoro用户名"},
                      {2, "KW_GUI_SORFINX_LOGO", "请输入Morvanta用户名"},
                      {4, "KW_GUI_MORVANTA_LOGO", "请输入用户名"},
                      {101, "KW_GUI_NORTH_LOGO", "请输入北方账号"},
                      {3, nullptr, nullptr},
                      {-1, nullptr, nullptr},
                      {102, nullptr, nullptr}};
  const char* logos[] = {"KW_GUI_PLMR_LOGO", "KW_GUI_VELTORO_LOGO", "KW_GUI_SORFINX_LOGO",
                         "KW_GUI_MORVANTA_LOGO", "KW_GUI_NORTH_LOGO"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    LoginMain* main = runLogin();
    // Two choices come first so that the north logo is showing: a known type then has to hide it,
    // and an unknown one has to leave it.
    main->OnBtnUserType(static_cast<ILobby::USERTYPE>(4));
    main->OnBtnUserType(static_cast<ILobby::USERTYPE>(101));
    main->OnBtnUserType(static_cast<ILobby::USERTYPE>(row.type));
    // The type is taken over even where it has no logo.
    EXPECT_EQ(main->m_nCurUserType, row.type);
    auto* edit = static_cast<uiEditCtrl*>(main->GetCfgGui("KW_EDIT_USERNAME"));
    if (!row.logo) {
      // The last chosen logo stays.
      EXPECT_TRUE(Shown(*main, "KW_GUI_NORTH_LOGO"));
      EXPECT_STREQ(edit->GetHolderText(), "请输入北方账号");
      continue;
    }
    // All five logos are checked, so a second one left showing fails as well.
    for (const char* logo : logos) EXPECT_EQ(Shown(*main, logo), std::string(logo) == row.logo) << logo;
    EXPECT_EQ(Shown(*main, "KW_GUI_REG_NORTH"), row.type == 101);
    EXPECT_STREQ(edit->GetHolderText(), row.hint);
  }
}

TEST_F(MainLoginTest, TheRecentNamesListAtMostFourAndNoneForGuests) {
  // The keys are made of the type and the slot. Five slots are filled for type 4, one more than
  // the list reads, and the guest type 3 gets names that must not be listed.
  for (int slot = 0; slot < 5; ++slot) {
    SysFunc::SaveStringData(("KW_DATA_LIST_NAME_4_" + std::to_string(slot)).c_str(),
                            ("name" + std::to_string(slot)).c_str());
    SysFunc::SaveStringData(("KW_DATA_LIST_NAME_3_" + std::to_string(slot)).c_str(), "guest");
  }
  // A gap in slot 1 is skipped and does not end the list. It is not made up from slot 4 either, so
  // three names remain: 0, 2 and 3.
  SysFunc::RemoveData("KW_DATA_LIST_NAME_4_1");
  LoginMain* main = runLogin();
  auto* list = static_cast<uiListBox*>(main->GetCfgGui("KW_LIST_BOX_USER"));
  main->LoadListName(static_cast<ILobby::USERTYPE>(4));
  std::vector<std::string> names;
  for (int i = 0; i < list->GetItemCount(); ++i) names.emplace_back(list->GetItemText(i));
  EXPECT_THAT(names, ElementsAre("name0", "name2", "name3"));
  // Emptied by hand, so that the count of 0 below shows that the guest type added nothing.
  list->DeleteAllItems();
  main->LoadListName(static_cast<ILobby::USERTYPE>(3));
  EXPECT_EQ(list->GetItemCount(), 0);
  // The two buttons swap with the list: one is there while the list is closed, the other while it
  // is open.
  main->ShowListUser(1);
  EXPECT_TRUE(Shown(*main, "KW_LIST_BOX_USER"));
  EXPECT_FALSE(Shown(*main, "KW_BTN_USER_LIST"));
  EXPECT_TRUE(Shown(*main, "KW_BTN_USER_NO_LIST"));
  main->ShowListUser(0);
  EXPECT_FALSE(Shown(*main, "KW_LIST_BOX_USER"));
  EXPECT_TRUE(Shown(*main, "KW_BTN_USER_LIST"));
  EXPECT_FALSE(Shown(*main, "KW_BTN_USER_NO_LIST"));
}

TEST_F(MainLoginTest, OnTheChannelOfThePlatformsLoginThePanelStaysHidden) {
  GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "60001");
  LoginMain* main = runLogin();
  // Cleared after start-up, which may call the platform's login itself, so that the call found
  // below comes from ShowLoginPanel.
  EmbeddedJvm::clearCalls();
  main->ShowLoginPanel(1);
  EXPECT_NE(EmbeddedJvm::calls().find("doOPPOSdkLogin"), std::string::npos);
  EXPECT_FALSE(Shown(*main, "KW_GUI_LOGIN_BACK"));
  // The panel's own path is left before a type is chosen or a sound played.
  EXPECT_FALSE(main->m_bUserTypeChosen);
  EXPECT_THAT(main->sounds, IsEmpty());
}

TEST_F(MainLoginTest, TheLogHoldsNoPassword) {
  // Every key in this test contains "secret", so one search covers the saved, the typed and the
  // quick-registration key.
  SaveAccount(0, "alice", "secret-kept");
  LogCapture log;
  LoginMain* main = runLogin();
  main->AutoLoad(static_cast<ILobby::USERTYPE>(0), "alice");
  // The unsigned suffix selects the overload that takes a number instead of a name.
  main->AutoLoad(static_cast<ILobby::USERTYPE>(0), 0u);
  Type(*main, "KW_EDIT_PASSWORD", "secret-typed");
  main->Login();
  main->OnRespQuickRegister(0, "", "guest01", "secret-quick", false, 0, 0);
  // Shows that the answer was really processed, with its key, before the log is searched.
  EXPECT_EQ(Text(*main, "KW_EDIT_USERNAME"), "guest01");
  for (const LogCapture::Record& record : log.records()) {
    EXPECT_EQ(record.text.find("secret"), std::string::npos) << record.text;
  }
  // Proves that the capture was working; an empty log would pass the loop above.
  EXPECT_THAT(log.texts(), Contains("AutoLoad type:0 name:alice"));
}

}  // namespace
