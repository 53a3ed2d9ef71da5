// The main lobby's login panel against the scripted relay: the relay
// decodes the name, password and user kind of each login record and
// answers it; the screen shows that answer's box and wait. The cancel
// button gives up a login in progress at the relay.
#include "tests/lobby/LoginFixture.h"
#include "tests/lobby/RelayFixture.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/main/LoginPanel.h"

#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"

#include "config/EventChildCmd.h"
#include "GUI/Source/WidgetCodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests edit a JSON script first, start the relay on it, and make the screen last. From there
// frame() drives both the link and the screen, and the results are read from the recorded answers,
// boxes and calls.
class MainRelayTest : public LoginTest {
 protected:
  // The screen made after the relay started, typed in and logged in.
  LoginMain* LogIn(const std::string& name, const std::string& password, int type) {
    LoginMain* main = runLogin();
    loginpanel::SetEditText(*main, "KW_EDIT_USERNAME", name);
    loginpanel::SetEditText(*main, "KW_EDIT_PASSWORD", password);
    // The type decides the kind the login record carries: the scripts below expect userKind 1 for
    // type 0, and 0 for types 1, 2 and 4.
    main->m_nCurUserType = type;
    main->Login();
    return main;
  }
  static bool Shown(LoginMain& main, const char* key) {
    GUI* widget = main.GetCfgGui(key);
    // A key without a widget counts as not shown, so an expectation of false also holds when the
    // layout lacks the key.
    return widget && widget->IsRender();
  }

  // Used by the tests that need one relay; the table test below hides it with a local one for each
  // row.
  RelayRun relay;
};

TEST_F(MainRelayTest, TheRelayDecodesEachTypedLoginAndTheScreenShowsItsAnswer) {
  struct Row {
    const char* name;
    const char* password;
    int type;
    int flag;  // the relay's answer; -1: it closes the link
    int code;
    const char* box;  // null: none
  };
  // Each box is written as title, bar, text. The flag is not the code the screen gets: 110 becomes
  // 3, 27 becomes 4 and 28 becomes 5, while a closed link gives -1. The name of three spaces is
  // expected at the relay as typed.
  const Row rows[] = {
      {"alice", "secret", 0, 110, 3, "登陆失败|该帐号已经在其它地方登陆.(110)"},
      {"张三", "密码", 2, 2, 2, nullptr},
      {"   ", "pw", 4, 27, 4, "登入失败|您的游戏版本太旧，请您升级以继续游戏。谢谢。(2)"},
      {"bob", "pw", 1, 28, 5, "登入失败|游戏版本异常,请重新下载游戏，或联系客服人员。谢谢。(3)"},
      {"carol", "pw", 0, -1, -1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Json::Value script = RelayRun::Script("login_refused.json");
    // A reference into the script, so the edits below change the script itself; they have to come
    // before relay.start(script).
    Json::Value& fields = RelayRun::Login(script)["fields"];
    fields["name"] = row.name;
    fields["password"] = row.password;
    // The record's kind: 1 for a passport account, else 0.
    fields["userKind"] = row.type == 0 ? 1 : 0;
    // The brand follows the type; these rows look at the account.
    fields.removeMember("brandId");
    Json::Value& answer = RelayRun::LoginAnswer(script);
    if (row.flag < 0) {
      // The whole answer is replaced, so no field of the shipped refusal remains beside the close.
      answer = Json::Value(Json::objectValue);
      answer["close"] = true;
    } else {
      answer["fields"]["flag"] = row.flag;
    }
    // A fresh relay for each row, since every row has its own script; it hides the fixture's
    // member of the same name.
    RelayRun relay;
    ASSERT_TRUE(relay.start(script));
    channel.events.clear();
    // The target is static and outlives a row: without this the 5 set by the flag 2 row would
    // still stand in the row after it.
    CSceneFlow::ms_nLastTarget = 0;
    LoginMain* main = LogIn(row.name, row.password, row.type);
    EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
    // Stops the test if no answer comes, since front() on an empty list would be undefined.
    ASSERT_TRUE(RelayRun::Until([] { frame(); }, [main] { return !main->answers.empty(); }));
    EXPECT_EQ(main->answers.front(), row.code);
    EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
    if (row.box) {
      EXPECT_THAT(main->boxes, Contains(row.box));
    }
    // Code 2 alone moves on to scene 5 and raises the fill-up flag. The flag lives in the shared
    // flow step, so it is lowered again for the next row.
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.code == 2 ? 5 : 0);
    EXPECT_EQ(CFlowStep::sharedFlowStep()->IsFillUp(), row.code == 2);
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    EXPECT_THAT(relay.stop(), IsEmpty());
  }
}

TEST_F(MainRelayTest, ALoginTheRelayAcceptsHidesThePanelAndRunsTheLoginSteps) {
  Json::Value script = RelayRun::Script("login_ok.json");
  RelayRun::Login(script)["fields"]["userKind"] = 1;
  RelayRun::Login(script)["fields"].removeMember("brandId");
  ASSERT_TRUE(relay.start(script));
  LoginMain* main = runLogin();
  main->ShowLoginPanel(1);
  loginpanel::SetEditText(*main, "KW_EDIT_USERNAME", "alice");
  loginpanel::SetEditText(*main, "KW_EDIT_PASSWORD", "secret");
  main->m_nCurUserType = 0;
  main->Login();
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [main] { return !main->answers.empty(); }));
  // Exactly one answer, 0, is expected; the calls are searched with Contains because other steps
  // may be recorded beside this one.
  EXPECT_THAT(main->answers, ElementsAre(0));
  EXPECT_THAT(main->calls, Contains("CheckStartVector"));
  EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
  EXPECT_EQ(LobbyDataCache::sharedCache()->getSrsState(), 1);
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainRelayTest, TheCancelButtonGivesUpTheLoginAtTheRelay) {
  Json::Value script = RelayRun::Script("login_refused.json");
  // The relay holds its answer back; the cancel comes first.
  Json::Value& answer = RelayRun::LoginAnswer(script);
  // With the shipped answer replaced, the relay sends no refusal that could end the login before
  // the cancel does.
  answer = Json::Value(Json::objectValue);
  answer["expect_close"] = true;
  answer["within"] = 5;
  RelayRun::Login(script)["fields"]["userKind"] = 1;
  RelayRun::Login(script)["fields"].removeMember("brandId");
  ASSERT_TRUE(relay.start(script));
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_LOGIN);
  LoginMain* main = LogIn("alice", "secret", 0);
  // Frames run until the relay holds at least three received entries, so the cancel meets a login
  // under way and not a link still being opened.
  ASSERT_TRUE(RelayRun::Until([] { frame(); },
                              [this] { return relay.received().size() >= 3; }));
  ClientInterface::EVENT::BASIC::EventChildCmd click;
  click.SetKey("KW_BTN_HIDE_LOGING_BACK");
  click.command = WidgetCodes::kClick;
  click.wparam = 1;
  // The screen takes its child events as raw bytes with a length, so the click is filled in as a
  // struct and passed by address and size.
  main->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&click), sizeof click);
  EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
  EXPECT_TRUE(RelayRun::Until([] { frame(); }, [this] { return relay.sawClose(); }));
  // A login given up by the player must not reach the screen as an answer, not even as the -1 of a
  // closed link.
  EXPECT_THAT(main->answers, IsEmpty());
  EXPECT_THAT(relay.stop(), IsEmpty());
}

// Nothing is typed here: the name and key the relay expects can come only from the saved account.
TEST_F(MainRelayTest, AtStartUpASavedAccountLogsInAtTheRelay) {
  Json::Value script = RelayRun::Script("login_refused.json");
  Json::Value& fields = RelayRun::Login(script)["fields"];
  fields["name"] = "dave";
  fields["password"] = "key-d";
  fields["userKind"] = 0;
  fields.removeMember("brandId");
  ASSERT_TRUE(relay.start(script));
  // The account as the last successful login left it (the relay's probe
  // brought a settings store of its own).
  LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  cache.setUserName("dave");
  cache.setPassWord("key-d");
  cache.setIsSavePwd(true);
  CFlowStep::sharedFlowStep()->SaveDataUser(PlayerInfoX{}, 4);
  // Type and name are stored as strings and have to agree with the type 4 and the name given to
  // the flow step above.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "4");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "dave");
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
  // Set before the screen is made, because the login is expected to start without a touch.
  LoginMain::startUp = true;
  LoginMain* main = runLogin();
  frames(30);
  EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [main] { return !main->answers.empty(); }));
  // The shipped refusal is left as it is, and it gives the same code 3 as flag 110 in the table
  // above.
  EXPECT_EQ(main->answers.front(), 3);
  EXPECT_THAT(relay.stop(), IsEmpty());
}

}  // namespace
