// The registration screen's new account at the scripted relay: each panel
// machine registers at the scripted web services, the result panel's OK
// logs the account in, and the relay decodes the name, password and user
// kind of that login record.
#include "tests/lobby/RegisterFixture.h"
#include "tests/lobby/RelayFixture.h"

#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"
#include "config/EventChildCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ClientInterface::EVENT::BASIC::EventChildCmd;

// Plays whole registrations from data: act() finds widgets by key and feeds them text or button
// events, shown() reads visibility back, and deliver() hands over the web answers between actions.
class RegisterRelayTest : public RegisterScreenTest {
 protected:
  // What a player does on the panel: types into an edit, or presses a
  // button (a radio one chosen), and every request it starts is answered.
  struct Action {
    enum Kind { TYPE, CLICK, RADIO } kind;
    const char* key;
    const char* text;
  };
  // The ASSERT returns from act() alone, so a missing edit is recorded as a failure while the
  // caller carries on with its next action.
  static void act(uiRoot* root, const Action& action) {
    if (action.kind == Action::TYPE) {
      auto* edit = dynamic_cast<uiEditCtrl*>(root->GetCfgGui(action.key));
      ASSERT_NE(edit, nullptr) << action.key;
      edit->SetText(action.text, 0);
      return;
    }
    EventChildCmd cmd;
    cmd.SetKey(action.key);
    cmd.command = action.kind == Action::CLICK ? WidgetCodes::kClick : WidgetCodes::kRadioChosen;
    cmd.wparam = 1;
    root->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
    // Eight rounds rather than one leave room for an answer that sets off a further request.
    for (int i = 0; i < 8; ++i) deliver();
  }
  // A key that names no widget reads as hidden, so a mistyped one fails a visibility check instead
  // of crashing.
  static bool shown(uiRoot* root, const char* key) {
    GUI* widget = root->GetCfgGui(key);
    return widget && widget->IsVisible();
  }
};

TEST_F(RegisterRelayTest, EachPanelsNewAccountLogsInAtTheRelay) {
  using A = Action;
  struct Row {
    const char* panel;
    std::vector<std::pair<std::string, std::string>> answers;  // path, body
    std::vector<Action> actions;
    // What the login must carry: for the mobile row the typed number 13800138000, not the username
    // u13800 that the validation answer returns.
    const char* account;
    const char* password;
  };
  const Row rows[] = {
      {"mobile",
       {{"/user/existence/mobile", R"({"status":0,"message":"","existing":0})"},
        {"/user/register/confirm-needed-mobile.json", R"({"status":0,"message":"","requestId":"r9"})"},
        {"/registerv2/NickCheck.ashx", "0"},
        {"/user/register/confirm-needed-mobile/validation.json",
         R"({"status":0,"message":"ok","username":"u13800","plmrId":"55"})"},
        {"/registerv2/NickReg.ashx", "abcdef"}},
       {{A::TYPE, "KW_EDIT_REGISTER_NAME_0", "13800138000"},
        {A::TYPE, "KW_EDIT_REGISTER_NICKNAME_0", "小明"},
        {A::RADIO, "KW_BTN_SMSCODE_0", nullptr},
        {A::TYPE, "KW_EDIT_REGISTER_SMSCODE_0", "1234"},
        {A::CLICK, "KW_BTN_NEXT_STEP_0", nullptr},
        {A::TYPE, "KW_EDIT_REGISTER_PASSWORD_0", "pass99"},
        {A::TYPE, "KW_EDIT_REGISTER_REPASSWORD_0", "pass99"},
        {A::CLICK, "KW_BTN_QX_REGISTER_0", nullptr}},
       "13800138000",
       "pass99"},
      {"user name",
       {{"/user/existence/username", R"({"status":0,"message":"","existing":0})"},
        {"/registerv2/NickCheck.ashx", "0"},
        {"/user/validate-code.json", R"({"status":0,"message":"","isNeedValidateCode":false,"sessionKey":"sk7"})"},
        {"/user/register/username.json", R"({"status":0,"message":"ok","username":"amin","plmrId":77})"},
        {"/registerv2/NickReg.ashx", "0"}},
       {{A::RADIO, "KW_BTN_REG_CUSTOMER", nullptr},
        {A::TYPE, "KW_EDIT_REGISTER_NAME_1", "amin"},
        {A::TYPE, "KW_EDIT_REGISTER_NICKNAME_1", "阿明"},
        {A::CLICK, "KW_BTN_NEXT_STEP_1", nullptr},
        {A::TYPE, "KW_EDIT_REGISTER_PASSWORD_1", "word77"},
        {A::TYPE, "KW_EDIT_REGISTER_REPASSWORD_1", "word77"},
        {A::TYPE, "KW_EDIT_REGISTER_SMSCODE_1", "x7y8"},
        {A::CLICK, "KW_BTN_QX_REGISTER_1", nullptr}},
       "amin",
       "word77"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.panel);
    // Both rows script /registerv2/NickReg.ashx with different bodies, abcdef and 0, so each
    // starts from a reset peer.
    control("/_reset", "");
    for (const auto& [path, body] : row.answers) script(path, body);
    // The check below compares the whole list with one entry, so the previous row's registration
    // must go first.
    channel.registrations.clear();
    // The flow step is shared by the process, and the previous row left it at STEP_LOGIN.
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    uiRegisterEx* screen = open(false, 3);
    ASSERT_NE(screen, nullptr);
    for (const Action& action : row.actions) act(screen, action);
    ASSERT_TRUE(shown(screen, "KW_GUI_QUICK_REG_BACK"));
    // The registration event names the account and the default area.
    EXPECT_EQ(channel.registrations, std::vector<std::string>{std::string(row.account) + "/2"});

    Json::Value script = RelayRun::Script("login_refused.json");
    // A reference into script, so the edits below reach the relay when start() writes the script
    // out.
    Json::Value& fields = RelayRun::Login(script)["fields"];
    fields["name"] = row.account;
    fields["password"] = row.password;
    // A new account is a passport account.
    fields["userKind"] = 1;
    fields.removeMember("brandId");
    // Its destructor calls stop(), so a failed ASSERT further down still ends the relay process.
    RelayRun relay;
    ASSERT_TRUE(relay.start(script));
    act(screen, {A::CLICK, "KW_BTN_QUICK_REG_OK", nullptr});
    EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_REGISTERED);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_LOGIN);
    // received() reads the transcript afresh each time the condition is tested; 12013 is the login
    // record, and eight seconds without it fail the row.
    ASSERT_TRUE(RelayRun::Until([] { frame(); }, [&relay] {
      const std::vector<int> in = relay.received();
      return std::find(in.begin(), in.end(), 12013) != in.end();
    }));
    // The flag that marks a fresh registration is spent by that login.
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_REGISTER_FLAG"), 0);
    EXPECT_THAT(relay.received(), Contains(12013));
    // stop() ends the relay before gathering its failed checks, so a wrong name, password or
    // userKind shows up here as a transcript line.
    EXPECT_THAT(relay.stop(), IsEmpty());
    // The row's screen is taken down before the next row opens its own: the director ends, makes
    // one step of no duration, and the pool is drained last.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

}  // namespace
