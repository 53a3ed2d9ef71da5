// The user information screen over the Android side's settings store: the
// city list's format, each nickname rule, the profile with and without
// results, the login panel's shake and login (the save-password flag set
// before the lobby is called), the lobby's login and bank-login codes, and
// the screen as the play-time service's shell while it lives.
#include "lobby/entry/CFlowStep.h"
#include "lobby/screens/SceneUserInfo.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/screens/uiUserInfo.h"

#include "tests/lobby/ScreenJvmFixture.h"


#include "app/bridge/SysFunc.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/IDefend.h"
#include "app/start/ILobby.h"

#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/EventChildCmd.h"
#include "table/widgets/uiMessageBox.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

// Joined by the compiler from two adjacent literals, so LOBBY_FIXTURES has to be a string literal
// macro and not a variable.
constexpr const char* USERINFO_FIXTURES = LOBBY_FIXTURES "userinfo/";

// Records the logins and what the save-password flag was at each call.
class RecordingLobby final : public ILobby {
 public:
  // One recorded login. The flag is copied when the call comes in, so a screen that set it only
  // afterwards would leave the old value here.
  struct Call {
    std::string name, password;
    int type;
    bool savePassword;
  };
  std::vector<Call> logins;
  // Counts the requests for a temporary session; the screen asks for one before each change of the
  // user's data.
  int sessions = 0;
  int LoadSession() override {
    ++sessions;
    return 0;
  }
  // Only records and reports success. No answer follows by itself, so the tests hand the answer
  // codes to the screen through OnRespSRS().
  int Login(const std::string& name, const std::string& password, int type) override {
    logins.push_back({name, password, type, LobbyDataCache::sharedCache()->getIsSavePwd()});
    return 0;
  }
};

// The recorder is a member whose address goes to SetUpScreens(), so it lives as long as the test
// object and begins empty in each test. Tests open the screen, drive it by edits and commands, and
// play the lobby's answers by calling its OnResp methods.
class UserInfoTest : public ScreenJvmFixture {
 protected:
  void SetUp() override { SetUpScreens({USERINFO_FIXTURES, TABLE_FIXTURES}, &link); }
  uiUserInfo* open() { return ScreenJvmFixture::open<SceneUserInfo, uiUserInfo>(17); }
  static std::string text(uiUserInfo* screen, const char* key) {
    auto* label = dynamic_cast<uiTextCtrl*>(screen->GetCfgGui(key));
    return label ? label->GetText() : "<none>";
  }
  // The assertion leaves only this helper, not the test that called it, so the test runs on after
  // a failure here.
  static void type(uiUserInfo* screen, const char* key, const char* value) {
    auto* edit = dynamic_cast<uiEditCtrl*>(screen->GetCfgGui(key));
    ASSERT_NE(edit, nullptr) << key;
    edit->SetText(value, 0);
  }
  // The shown box's title and text, closing it; empty when none shows.
  static std::string box(uiUserInfo* screen) {
    // Title and text are joined by a slash, so a box without a title begins with one. Hiding the
    // box after reading lets the next call report only a box shown since then.
    auto* shown = dynamic_cast<uiMessageBox*>(screen->GetCfgGui("KW_MSGBOX_HINT"));
    if (!shown || !shown->IsVisible()) return "";
    const std::string out = text(screen, "KW_TITLE_HINT") + "/" + text(screen, "KW_TEXT_HINT");
    shown->SetVisible(FALSE);
    return out;
  }

  // An absent widget counts as not shown, so a false result alone does not prove that the key
  // exists.
  static bool shown(uiUserInfo* screen, const char* key) {
    GUI* widget = screen->GetCfgGui(key);
    return widget && widget->IsVisible();
  }
  // Sends the screen a widget's command as raw bytes. The structure lives on this stack frame, so
  // it is valid only until Invoke() returns. For the province and city panels the second value is
  // the index of the chosen entry.
  static int command(uiUserInfo* screen, unsigned code, const char* key, unsigned first = 0, unsigned second = 0) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = first;
    cmd.lparam = second;
    return screen->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  static std::string stored(const std::string& key) {
    std::string value;
    return SysFunc::LoadStringData(key.c_str(), value) ? value : "<none>";
  }

  RecordingLobby link;
};

// Needs no fixture because the parser is static and works on text alone. An element of another
// name is skipped, a city without a province attribute stays in the table with an empty name, and
// one without a list stays with no cities. Doubled and trailing commas add nothing: "一,,二," gives
// two cities. Malformed text gives an empty table.
TEST(CityListTest, ProvincesAreTheCityChildrenWithTheirNonEmptyCities) {
  const auto table = uiUserInfo::ParseCityList(
      "<any><city province=\"甲\" citylist=\"一,,二,\"/><other province=\"x\"/>"
      "<city citylist=\"三\"/><city province=\"乙\"/></any>");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].province, "甲");
  EXPECT_EQ(table[0].cities, (std::vector<std::string>{"一", "二"}));
  EXPECT_EQ(table[1].province, "");
  EXPECT_EQ(table[1].cities, std::vector<std::string>{"三"});
  EXPECT_EQ(table[2].province, "乙");
  EXPECT_TRUE(table[2].cities.empty());
  EXPECT_TRUE(uiUserInfo::ParseCityList("<unclosed").empty());
}

TEST_F(UserInfoTest, EachNicknameRuleGivesItsMessage) {
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  struct Row {
    const char* name;
    bool error;
    const char* message;
  };
  // A Chinese character counts as two towards the limit of 10: five make 10 and pass, six make 12
  // and fail. Among the plain letters 10 pass and 11 fail. The four rules on the first character
  // each have a row of their own.
  const Row rows[] = {
      {"", true, "用户名不能为空"},
      {"9lives", true, "第一位不得为数字"},
      {"#tag", true, "第一位不得为井号"},
      {"*star", true, "第一位不得为星号"},
      {"_under", true, "第一位不得为下划线"},
      {"一二三四五六", true, "不得超过5个中文或10个字符"},
      {"一二三四五", false, ""},
      {"abcdefghij", false, ""},
      {"abcdefghijk", true, "不得超过5个中文或10个字符"},
  };
  for (const Row& row : rows) {
    type(screen, "KW_EDIT_USER_INFO_NAME", row.name);
    // Declared inside the loop, so that a message left by the row before cannot satisfy this one.
    std::string message;
    EXPECT_EQ(screen->CheckNameError(message), row.error) << row.name;
    if (row.error) {
      EXPECT_EQ(message, row.message) << row.name;
    }
  }
}

TEST_F(UserInfoTest, TheProfileShowsRateAndCountsOfTheLoggedInRecord) {
  struct Row {
    int wins, losses, draws, escapes;
    const char* rate;
    const char* counts;
  };
  // The rate is wins over all games, draws and escapes included: 3 / (3 + 4 + 2 + 1) = 30％. Draws
  // are part of the total but are not listed. No games give 0％ instead of a division by zero. The
  // last row's total, 4294967294, does not fit a signed 32-bit integer, so the sum has to be made
  // in a wider type.
  const Row rows[] = {
      {0, 0, 0, 0, "0％", "总 0 胜 0 负 0 逃 0"},
      {3, 4, 2, 1, "30％", "总 10 胜 3 负 4 逃 1"},
      {2147483647, 2147483647, 0, 0, "50％", "总 4294967294 胜 2147483647 负 2147483647 逃 0"},
  };
  for (const Row& row : rows) {
    PlayerInfoX player;
    // Brand and number have to equal those set on the lobby below, as the profile shows the record
    // that belongs to the logged-in account. Each row adds a record with the same pair, and the
    // newest results must be the ones shown.
    player.brandId = 7;
    player.numericId = 1234;
    player.wins = row.wins;
    player.losses = row.losses;
    player.draws = row.draws;
    player.escapes = row.escapes;
    // Larger than 32 bits can hold, so a score narrowed on its way to the label would show.
    player.score = 5000000000LL;
    lobby().setBrandID(7);
    lobby().setNumericID(1234);
    lobby().addPlayer(player);
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->OnRespUserInfo();
    EXPECT_EQ(text(screen, "KW_USER_INFO_ID"), "7.1234");
    EXPECT_EQ(text(screen, "KW_USER_INFO_WIN"), row.rate) << row.wins;
    EXPECT_EQ(text(screen, "KW_USER_INFO_GAME_COUNT"), row.counts) << row.wins;
    EXPECT_EQ(text(screen, "KW_TEXT_SCORE"), "5000000000");
    closeScreen();
  }
}

TEST_F(UserInfoTest, WithoutARecordTheProfileAsksToLogIn) {
  // No record is added for this number, so the lookup finds nothing and the labels keep their
  // request to log in.
  lobby().setNumericID(999);
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  for (const char* key : {"KW_USER_INFO_ID", "KW_USER_INFO_WIN", "KW_USER_INFO_GAME_COUNT"})
    EXPECT_EQ(text(screen, key), "登陆后显示...") << key;
  ASSERT_EQ(screen->GetCitys().size(), 2u) << "the fixture's two provinces";
  EXPECT_EQ(screen->GetCitys()[0].cities, (std::vector<std::string>{"南京", "苏州"}));
}

TEST_F(UserInfoTest, TheScreenIsThePlayTimeServicesShellWhileItLives) {
  struct Row {
    int protectedFlag;
    bool okShown;
  };
  // The play-time box's OK button shows only with the flag at 0. The second round also proves that
  // a new screen can register after the first one has gone.
  for (const Row row : {Row{0, true}, Row{1, false}}) {
    lobby().setEprotected(row.protectedFlag);
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    // The service outlives the screen, so this reference can still be asked after closeScreen(). A
    // shell or view pointer that stayed set there would point to a destroyed screen.
    IDefend& defend = IDefend::Get();
    EXPECT_EQ(defend.GetGameShell(), static_cast<IGameShell*>(screen)) << row.protectedFlag;
    EXPECT_EQ(defend.GetGameView(), screen->GetRootGameView()) << row.protectedFlag;
    EXPECT_NE(defend.GetGameView(), nullptr);
    EXPECT_EQ(shown(screen, "KW_DEFEND_BOX_OK"), row.okShown) << row.protectedFlag;
    closeScreen();
    EXPECT_EQ(defend.GetGameShell(), nullptr) << "no service keeps a screen that is gone";
    EXPECT_EQ(defend.GetGameView(), nullptr);
  }
}

TEST_F(UserInfoTest, AnEmptyPasswordShakesThePanelAndReachesNoLobby) {
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_USERNAME", "alice");
  type(screen, "KW_EDIT_PASSWORD", "");
  // Read before the login, because the shake moves the panel away from this position.
  const float startX = screen->GetStartPos(uiUserInfo::EDIT_BACK).x;
  screen->Login();
  EXPECT_EQ(screen->GetShakeCount(), 4);
  // 40 frames of 1/60 second are about 0.67 seconds, enough for the four shakes to run out.
  for (int frame = 0; frame < 40; ++frame) director().step(1.0f / 60);
  EXPECT_EQ(screen->GetShakeCount(), 0);
  EXPECT_FLOAT_EQ(screen->GetCfgGui("KW_GUI_EDIT_BACK")->GetStartPosX(), startX) << "back where it began";
  EXPECT_TRUE(link.logins.empty());
  // The shake is the only sign given to the user; no message box comes with it.
  EXPECT_EQ(box(screen), "");
}

TEST_F(UserInfoTest, LoginSetsTheSavePasswordFlagBeforeCallingTheLobby) {
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_USERNAME", "alice");
  type(screen, "KW_EDIT_PASSWORD", "secret");
  // Starts from false, so the true recorded below can only have been set by Login() itself.
  lobby().setIsSavePwd(false);
  screen->Login();
  ASSERT_EQ(link.logins.size(), 1u);
  EXPECT_EQ(link.logins[0].name, "alice");
  EXPECT_EQ(link.logins[0].password, "secret");
  EXPECT_TRUE(link.logins[0].savePassword) << "the save button shows";
  // The flag follows whether this widget is rendered. With rendering off, the second login must
  // turn the flag that the first one set back to false.
  screen->GetCfgGui("KW_BTN_SAVE_KEY")->SetRender(FALSE);
  screen->Login();
  ASSERT_EQ(link.logins.size(), 2u);
  EXPECT_FALSE(link.logins[1].savePassword);
}

TEST_F(UserInfoTest, EachLoginAnswerCodeHasItsEffect) {
  struct Row {
    int code;
    const char* text;
    const char* box;
    int target;  // the scene gone to, 0 none
  };
  // Code 0 goes on to scene 2, and code 2 shows its box and then goes to scene 5 to complete the
  // account. Code 4 ends the loading without a word, and -1 offers to connect again with a text of
  // the screen's own. The unknown code 6 shows nothing, although it brings a text.
  const Row rows[] = {
      {0, "", "", 2},
      {1, "断开", "连接游戏服务失败/断开", 0},
      {2, "补填", "登陆失败/补填", 5},
      {3, "密码错", "登陆失败/密码错", 0},
      {4, "", "", 0},
      {5, "封号", "登入失败/封号", 0},
      {-1, "", "网络异常/网络堵车了,是否重连?", 0},
      {6, "其他", "", 0},
  };
  for (const Row& row : rows) {
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    // The last target and the fill-up flag are shared by all screens and survive closeScreen().
    // Without the reset, the target 5 left by code 2 would still stand in the row for code 3,
    // which expects none.
    CSceneFlow::ms_nLastTarget = 0;
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    // Gives the loading display a deadline, so that the 0 found after the answer proves that the
    // answer ended it.
    screen->ShowLoading(1, 15, uiRoot::LOAD_ENTERING);
    screen->OnRespSRS(row.code, row.text);
    EXPECT_EQ(box(screen), row.box) << row.code;
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.code;
    EXPECT_EQ(CFlowStep::sharedFlowStep()->IsFillUp(), row.target == 5)
        << "the registration screen opens to fill the account up";
    // Only the known codes, -1 to 5, are held to ending the loading; for code 6 the deadline is
    // left unchecked.
    if (row.code >= -1 && row.code <= 5) {
      EXPECT_EQ(screen->GetLoadingDeadline(), 0) << row.code;
    }
    closeScreen();
  }
}

TEST_F(UserInfoTest, EachBankLoginCodeHasItsMessage) {
  struct Row {
    unsigned char code;
    const char* box;
  };
  // Codes 1 and 21 share the database message and 20 has its own. 26 and 4 show no box, yet they
  // must still end the loading.
  const Row rows[] = {
      {1, "登入银行失败/数据库异常,请稍后再试."}, {21, "登入银行失败/数据库异常,请稍后再试."},
      {20, "登入银行失败/该游戏目前还不支持银行服务."}, {26, ""}, {4, ""},
  };
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  // One screen serves all rows, which works because box() hides each message after reading it.
  for (const Row& row : rows) {
    screen->ShowLoading(1, 15, uiRoot::LOAD_ENTERING);
    screen->OnRespSR(0, 0, 0, row.code);
    // The code is an unsigned char and would be printed as a character, so it is converted to show
    // its number in a failure.
    EXPECT_EQ(box(screen), row.box) << int(row.code);
    EXPECT_EQ(screen->GetLoadingDeadline(), 0) << int(row.code);
  }
  // Code 0 is tried last and by itself, since it leaves this screen for another scene. The target
  // is reset first because it is a static that earlier tests may have set.
  CSceneFlow::ms_nLastTarget = 0;
  screen->OnRespSR(0, 0, 0, 0);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 18) << "the bank screen";
}

TEST_F(UserInfoTest, TheCityAnswerFormsKeysOnlyFromAPlainNumericId) {
  struct Row {
    const char* numid;
    const char* province;
    const char* city;
    const char* shownProvince;  // after the answer
    const char* cityKey;        // "KW_DATA_CUR_CITY_<numid>"
    const char* combinedKey;    // "USERINFOEX_PRO_CITY_<numid>"
  };
  // The city key and the label need the answer to be for the logged-in number, 1234. The combined
  // key is written for other numbers too, as for 55 and 0. An empty province, a letter in the
  // number, or 12345678901, which is too large for 32 bits, stores nothing. The city key joins its
  // parts with a bar, the combined key without one.
  const Row rows[] = {
      {"1234", "江苏", "南京", "江苏", "江苏|南京", "江苏南京"},
      {"55", "浙江", "杭州", "", "<none>", "浙江杭州"},
      {"1234", "", "南京", "", "<none>", "<none>"},
      {"12345678901", "江苏", "南京", "", "<none>", "<none>"},
      {"12a4", "江苏", "南京", "", "<none>", "<none>"},
      {"0", "江苏", "南京", "", "<none>", "江苏南京"},
  };
  lobby().setNumericID(1234);
  for (const Row& row : rows) {
    // The key of the logged-in number is removed in each row, not only the row's own. A new screen
    // reads it when it is made, so the province stored by the first row would otherwise appear in
    // the second.
    SysFunc::RemoveData("KW_DATA_CUR_CITY_1234");
    SysFunc::RemoveData((std::string("KW_DATA_CUR_CITY_") + row.numid).c_str());
    SysFunc::RemoveData((std::string("USERINFOEX_PRO_CITY_") + row.numid).c_str());
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->OnRespUserInfoEx(0, "", row.numid, row.province, row.city);
    EXPECT_EQ(text(screen, "KW_TEXT_PROVINCE"), row.shownProvince) << row.numid << row.province;
    EXPECT_EQ(stored(std::string("KW_DATA_CUR_CITY_") + row.numid), row.cityKey) << row.numid << row.province;
    EXPECT_EQ(stored(std::string("USERINFOEX_PRO_CITY_") + row.numid), row.combinedKey) << row.numid;
    closeScreen();
  }
}

TEST_F(UserInfoTest, AStoredCityKeyShowsOnlyWithTwoParts) {
  struct Row {
    const char* stored;
    const char* province;
    const char* city;
    const char* after;  // the key once the screen is made
  };
  // The second value has three parts and the third has an empty first part. Both are refused as a
  // whole, with neither label filled, and the key is deleted so that it is not read again.
  const Row rows[] = {
      {"浙江|杭州", "浙江", "杭州", "浙江|杭州"},
      {"江苏|南京|苏州", "", "", "<none>"},
      {"|南京", "", "", "<none>"},
  };
  lobby().setNumericID(77);
  for (const Row& row : rows) {
    // Has to be stored before the screen is opened, as it is read while the screen is being made.
    // The number in the key is the one set on the lobby above.
    SysFunc::SaveStringData("KW_DATA_CUR_CITY_77", row.stored);
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen, "KW_TEXT_PROVINCE"), row.province) << row.stored;
    EXPECT_EQ(text(screen, "KW_TEXT_CITY"), row.city) << row.stored;
    EXPECT_EQ(stored("KW_DATA_CUR_CITY_77"), row.after) << row.stored;
    closeScreen();
  }
}

TEST_F(UserInfoTest, TheCityListOpensOnlyOnceAProvinceIsChosen) {
  lobby().setNumericID(78);
  // A stored city would choose a province as soon as the screen is made, and the first click below
  // would then open the list.
  SysFunc::RemoveData("KW_DATA_CUR_CITY_78");
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  command(screen, WidgetCodes::kClick, "KW_BTN_CITY");
  EXPECT_TRUE(shown(screen, "KW_BTN_CITY"));
  EXPECT_FALSE(shown(screen, "KW_CROP_CITY"));

  // The fixture has two provinces, so index 7 is out of range and the choice stays at -1.
  command(screen, WidgetCodes::kClick, "KW_PROVINCE_PANEL", 0, 7);
  EXPECT_EQ(screen->GetProvinceIdx(), -1) << "no such province";
  // Choosing a province also chooses its first city, so the city label is filled before the city
  // list has been opened.
  command(screen, WidgetCodes::kClick, "KW_PROVINCE_PANEL", 0, 1);
  EXPECT_EQ(screen->GetProvinceIdx(), 1);
  EXPECT_EQ(text(screen, "KW_TEXT_PROVINCE"), "浙江");
  EXPECT_EQ(text(screen, "KW_TEXT_CITY"), "杭州");
  // With a province chosen, the open list takes the button's place: one is hidden while the other
  // shows.
  command(screen, WidgetCodes::kClick, "KW_BTN_CITY");
  EXPECT_FALSE(shown(screen, "KW_BTN_CITY"));
  EXPECT_TRUE(shown(screen, "KW_CROP_CITY"));
  // The index is past the end of this province's cities. The label keeps its city, but the list
  // closes as it does after a choice.
  command(screen, WidgetCodes::kClick, "KW_CITY_PANEL", 0, 3);
  EXPECT_EQ(text(screen, "KW_TEXT_CITY"), "杭州") << "a city index past the list changes nothing";
  EXPECT_FALSE(shown(screen, "KW_CROP_CITY"));
}

// A change takes three steps. The button notes which change is pending and asks for a session, the
// session's answer uses the note up, and the result of the change arrives last. A successful
// nickname change then starts the same round again for the province and city.
TEST_F(UserInfoTest, TheNicknameChangeIsFollowedByTheProvinceAndCityChange) {
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_USER_INFO_NAME", "_bad");
  command(screen, WidgetCodes::kClick, "KW_BTN_MODIFYUSER_OK");
  // The box has no title here, hence the slash at the front.
  EXPECT_EQ(box(screen), "/第一位不得为下划线");
  EXPECT_EQ(link.sessions, 0) << "a broken rule asks for nothing";

  type(screen, "KW_EDIT_USER_INFO_NAME", "newname");
  command(screen, WidgetCodes::kClick, "KW_BTN_MODIFYUSER_OK");
  EXPECT_EQ(game().getUserInfoChange(), uiUserInfo::MODIFY_NAME_SEX);
  EXPECT_EQ(link.sessions, 1);
  EXPECT_NE(screen->GetLoadingDeadline(), 0);
  // Once the session is granted the pending change is cleared, so a second session answer would
  // not repeat it.
  screen->OnRespTempSession(true);
  EXPECT_EQ(game().getUserInfoChange(), uiUserInfo::MODIFY_NONE);

  // The new name reaches the lobby's data only with this success code, not when the button is
  // pressed.
  screen->OnRespModifyUserInfo(0, "修改成功");
  EXPECT_EQ(box(screen), "提示/修改成功");
  EXPECT_EQ(lobby().getNickname(), "newname");
  EXPECT_EQ(stored("KW_DATA_CUR_SEX"), "1") << "the man button's check";
  EXPECT_EQ(game().getUserInfoChange(), uiUserInfo::MODIFY_PROVINCE_CITY) << "the province and city follow";
  EXPECT_EQ(link.sessions, 2);

  // A refused session ends the second round: the pending change is dropped and the loading stops,
  // so the screen can be used again.
  screen->OnRespTempSession(false);
  EXPECT_EQ(box(screen), "提示/连接游戏服务失败,请稍后再试");
  EXPECT_EQ(game().getUserInfoChange(), uiUserInfo::MODIFY_NONE);
  EXPECT_EQ(screen->GetLoadingDeadline(), 0);
}

TEST_F(UserInfoTest, TheStoredUserTypeChecksItsButtonAndShowsItsLogoAndHint) {
  // The area scene data has to be loaded before the screens are opened, and a failed load ends the
  // test at once.
  ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(USERINFO_FIXTURES) + "SceneData_area.xml"));
  struct Row {
    const char* storedType;
    int type;             // the current type after creation
    const char* checked;  // the button checked, or none
    const char* logo;     // the logo shown, or none
    const char* hint;     // the user-name edit's placeholder
  };
  // Only 101 and 4 have a button here. The other stored types, 3 and 102, become -1 instead of
  // being kept, with no button checked, no logo and an empty placeholder.
  const Row rows[] = {
      {"101", 101, "KW_BTN_EXT", "KW_GUI_EXT_LOGO", "请输入EXT账号"},
      {"4", 4, "KW_BTN_MORVANTA", "KW_GUI_MORVANTA_LOGO", "请输入用户名"},
      {"3", -1, nullptr, nullptr, ""},
      {"102", -1, nullptr, nullptr, ""},
  };
  for (const Row& row : rows) {
    SysFunc::SaveStringData("KW_DATA_CUR_TYPE", row.storedType);
    uiUserInfo* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetCurUserType(), row.type) << row.storedType;
    for (const char* button : {"KW_BTN_EXT", "KW_BTN_MORVANTA"}) {
      auto* check = dynamic_cast<uiPushButton*>(screen->GetCfgGui(button));
      ASSERT_NE(check, nullptr);
      // The null check comes first because a std::string must not be built from a null pointer. It
      // also makes the expected value false for both buttons in the rows without a checked one.
      EXPECT_EQ(check->GetCheck() != 0, row.checked && std::string(row.checked) == button) << row.storedType << button;
    }
    for (const char* logo : {"KW_GUI_EXT_LOGO", "KW_GUI_MORVANTA_LOGO"})
      EXPECT_EQ(shown(screen, logo), row.logo && std::string(row.logo) == logo) << row.storedType << logo;
    // This widget belongs to type 101 alone; type 4 has its logo but not this.
    EXPECT_EQ(shown(screen, "KW_GUI_REG_EXT"), row.type == 101) << row.storedType;
    auto* edit = dynamic_cast<uiEditCtrl*>(screen->GetCfgGui("KW_EDIT_USERNAME"));
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->GetHolderText(), row.hint) << row.storedType;
    closeScreen();
  }
}

// The edits follow the chosen user type: the type of the last login brings
// back its name and saved key, another type empties both, and the way back
// fills them again.
TEST_F(UserInfoTest, TheChosenUserTypeFillsOrClearsTheEdits) {
  ASSERT_TRUE(CSceneFlow::loadSceneData(std::string(USERINFO_FIXTURES) + "SceneData_area.xml"));
  // The saved logins are kept per type: the number after SAVE_COUNT is the type, and the name and
  // key entries add an index from 0. One saved entry for type 4 is therefore stored under 4_0.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "4");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "ann");
  SysFunc::SaveStringData("KW_DATA_SAVE_COUNT_4", "1");
  SysFunc::SaveStringData("KW_DATA_SAVE_NAME_4_0", "ann");
  SysFunc::SaveStringData("KW_DATA_SAVE_KEY_4_0", "s3cret-Pass");
  // Called after the keys are written and before the screen opens, so that the user data is set up
  // from these values and not from those of an earlier test.
  CFlowStep::sharedFlowStep()->InitDataUser();
  uiUserInfo* screen = open();
  ASSERT_NE(screen, nullptr);
  const auto edit = [screen](const char* key) {
    auto* field = dynamic_cast<uiEditCtrl*>(screen->GetCfgGui(key));
    return field ? std::string(field->GetText()) : std::string("<none>");
  };
  EXPECT_EQ(edit("KW_EDIT_USERNAME"), "ann") << "on opening";
  EXPECT_EQ(edit("KW_EDIT_PASSWORD"), "s3cret-Pass") << "on opening";
  struct Row {
    const char* button;
    const char* name;
    const char* password;
  };
  // The order matters. The first row has to empty the edits, or the second could pass merely
  // because the text from the opening was still there.
  const Row rows[] = {
      {"KW_BTN_EXT", "", ""},
      {"KW_BTN_MORVANTA", "ann", "s3cret-Pass"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    // A change of type arrives as kRadioChosen, not as the kClick used for the ordinary buttons
    // and the panels.
    command(screen, WidgetCodes::kRadioChosen, row.button);
    EXPECT_EQ(edit("KW_EDIT_USERNAME"), row.name);
    EXPECT_EQ(edit("KW_EDIT_PASSWORD"), row.password);
  }
}

}  // namespace
