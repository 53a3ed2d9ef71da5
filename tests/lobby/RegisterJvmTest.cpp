// The registration screen over the Android side and the scripted web
// services: each form by the fill-up flag and the register type, every
// field check with its text, the simple form's submit, both panel machines
// end to end (SMS code and count-down, picture code, existence, nickname,
// registration, result panel, the stored account, the registration event),
// the failure paths, quick registration, the wait's time-out, the ruleset's
// agreement notice and help pages, and no password in the log.
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/controls/uiPushButton.h"
#include "lobby/SceneFactory.h"
#include "lobby/register/SceneRegister.h"
#include "lobby/register/SceneRegisterEx.h"
#include "lobby/register/uiRegisterEx.h"

#include "tests/lobby/RegisterFixture.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/lobby/WebInvokeCalls.h"

#include "lobby/LobbyRegistrar.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "table/widgets/uiMessageBox.h"

#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ClientInterface::EVENT::BASIC::EventChildCmd;

// Stands in for the data collector and keeps each event as "event|label", with "|sent" added when
// the send flag is set. An event without a label still ends in the bar, as in "手机注册|", and the
// tests look for these exact strings. The fourth argument is dropped.
class RecordingCollect final : public IDataCollect {
 public:
  std::vector<std::string> events;
  void pushTimes(const std::string& event, const std::string& label, bool send, const std::string&) override {
    events.push_back(event + "|" + label + (send ? "|sent" : ""));
  }
};

// Drives a registration screen by widget key: the helpers type into edits, send the root the
// commands its buttons would send, and read labels, frames and visibility back. Requests go to the
// scripted peer, and their answers reach the screen when settle runs, so a test can look at the
// waiting state between a click and settle. The recorders are members because global pointers
// refer to them for the whole test.
class RegisterTest : public RegisterScreenTest {
 protected:
  void SetUp() override {
    RegisterScreenTest::SetUp();
    // Set after the base SetUp, which resets this pointer to null.
    g_lpLobby = &link;
    IDataCollect::Install(&collect);
    game().setConfigText(GameConfigText::RegisterUrl, url("/register"));
    // The five placeholders are filled by position: account id, account name, nickname, key and
    // sex have to arrive in the order of the query names.
    game().setConfigText(GameConfigText::FillUpUrl,
                         url("/srvcenter/fill.php?vkid=%s&vkpt=%s&name=%s&vkey=%s&sex=%s"));
    lobby().setBrandID(3);
    lobby().setPtID("pt9");
    lobby().setPtNumID("42");
  }
  void TearDown() override {
    // Uninstalled before the base tears the scene down, and in any case before the member it
    // points to is destroyed.
    IDataCollect::Install(nullptr);
    RegisterScreenTest::TearDown();
  }
  // Every request the answers start is answered too.
  static void settle() {
    // One round is not enough, since an answer may start the next request. The longest chain in
    // these tests is the custom panel's next step with four requests: name, nickname, validate
    // code and picture. A longer chain would need the bound checked again.
    for (int i = 0; i < 8; ++i) deliver();
  }
  // Packs the command as raw bytes and hands it straight to the root, past the widget itself. A
  // command for a hidden button, or for one on another panel, therefore still gets through. The
  // command lives on the stack, so its address is good only during Invoke.
  static int command(uiRoot* root, unsigned code, const std::string& key, unsigned wparam = 0) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = wparam;
    return root->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  static void click(uiRoot* root, const std::string& key) { command(root, WidgetCodes::kClick, key, 1); }
  // Sends the value 1 that a chosen radio button reports. It does not go through the button, so
  // use setCheck where the button's own check matters.
  static void radio(uiRoot* root, const std::string& key) { command(root, WidgetCodes::kRadioChosen, key, 1); }
  static void type(uiRoot* root, const std::string& key, const std::string& text) {
    auto* edit = dynamic_cast<uiEditCtrl*>(root->GetCfgGui(key));
    // A failed assertion leaves this helper only; the calling test runs on. The same holds in
    // setCheck.
    ASSERT_NE(edit, nullptr) << key;
    edit->SetText(text.c_str(), 0);
  }
  // False for a hidden widget and also for a key the screen does not have, so a false result does
  // not prove that the widget exists.
  static bool shown(uiRoot* root, const std::string& key) {
    GUI* widget = root->GetCfgGui(key);
    return widget && widget->IsVisible();
  }
  static std::string text(uiRoot* root, const std::string& key) {
    GUI* widget = root->GetCfgGui(key);
    if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) return label->GetText() ? label->GetText() : "";
    if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) return edit->GetText() ? edit->GetText() : "";
    return "<none>";
  }
  static int frameOf(uiRoot* root, const std::string& key) {
    GUI* widget = root->GetCfgGui(key);
    // The -2 marks a missing widget and stays clear of the frames 0 and 1 that the tests expect.
    return widget ? widget->GetAniFrameFocus() : -2;
  }
  // Reads the widget's capture flag, which the screen takes away from the SMS button while the
  // count-down runs.
  static bool touchable(uiRoot* root, const std::string& key) {
    GUI* widget = root->GetCfgGui(key);
    return widget && widget->IsCapture();
  }
  static void setCheck(uiRoot* root, const std::string& key, unsigned check) {
    auto* button = dynamic_cast<uiPushButton*>(root->GetCfgGui(key));
    ASSERT_NE(button, nullptr) << key;
    // Muted by the 1, so no command goes to the screen. A 0 clears a check box, but a radio button
    // keeps its check and has to be cleared by checking another of its group.
    button->SetCheck(check, 1);
  }
  // The shown box's "title/text", put away; empty with none shown.
  static std::string box(uiRoot* root) {
    auto* shownBox = dynamic_cast<uiMessageBox*>(root->GetCfgGui("KW_MSGBOX_HINT"));
    if (!shownBox || !shownBox->IsVisible()) return "";
    // A box without a title gives a leading slash, as in "/请输入密码". Reading also hides the box, so
    // a second call returns an empty string unless a new box has come up.
    const std::string out = text(root, "KW_TITLE_HINT") + "/" + text(root, "KW_TEXT_HINT");
    shownBox->SetVisible(FALSE);
    frame();
    return out;
  }
  // The paths the peer was asked, in order.
  static std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const Json::Value& request : requests()) out.push_back(request["path"].asString());
    return out;
  }
  // Runs through all requests and keeps the latest match. With no match the value stays null,
  // which the tests use to show that nothing was sent.
  static Json::Value lastRequestTo(const std::string& path) {
    Json::Value found;
    for (const Json::Value& request : requests())
      if (request["path"].asString() == path) found = request;
    return found;
  }
  // Looks in the query first and then in the form, so a test need not know which way a request
  // carries its fields. A name found in neither gives an empty string.
  static std::string member(const Json::Value& request, const std::string& name) {
    if (request["query"].isMember(name)) return request["query"][name].asString();
    return request["form"][name].asString();
  }
  // A plain search in the recorded call text, so a name that is part of a longer one matches too.
  // Clear the calls first when only later ones should count.
  static bool called(const char* name) { return EmbeddedJvm::calls().find(name) != std::string::npos; }

  RecordingLobby link;
  RecordingCollect collect;
};

bool Has(const std::vector<std::string>& all, const std::string& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
}

// Opens the screen once per row. Type 0 gives the simple form, 1 the web page, 3 the panels
// starting with panel 0, and 7 none of these; the fill-up flag wins over type 3. The panel is -1
// for a form without registration panels.
TEST_F(RegisterTest, EachFormIsBuiltByTheFillUpFlagAndTheRegisterType) {
  struct Row {
    bool fillUp;
    int type;
    std::vector<std::string> shownKeys, hiddenKeys;
    int panel;
    bool webPage;
  };
  // The fill-up form shows the current account in its label, checked at the end of the loop.
  lobby().setUserName("阿明");
  const Row rows[] = {
      {false, 0, {"KW_GUI_REGISTER_BACK"}, {"KW_GUI_FILLUP_BACK", "KW_GUI_REGISTER_NAME_HINT", "KW_REGISTER_NAME_ENABLE"},
       -1, false},
      {false, 1, {"KW_BTN_REFRESH"}, {"KW_GUI_REGISTER_BACK", "KW_GUI_FILLUP_BACK"}, -1, true},
      {false, 3, {"KW_GUI_REGISTER_BACK", "KW_BTN_REG_MOBILE", "KW_GUI_REGPART_MOBILE01"},
       {"KW_GUI_FILLUP_BACK", "KW_GUI_REGPART_MOBILE02", "KW_GUI_REGPART_CUSTOMER01", "KW_REGISTER_NAME_ENABLE_0"},
       0, false},
      {false, 7, {}, {"KW_GUI_REGISTER_BACK", "KW_GUI_FILLUP_BACK", "KW_GUI_REGPART_MOBILE01"}, -1, false},
      {true, 3, {"KW_GUI_FILLUP_BACK", "KW_TEXT_FILLUP_PLMR"},
       {"KW_GUI_REGISTER_BACK", "KW_BTN_REG_MOBILE", "KW_BTN_REG_CUSTOMER", "KW_BTN_REG_QUICK", "KW_GUI_FILLUP_NAME_HINT"},
       -1, false},
  };
  for (const Row& row : rows) {
    uiRegisterEx* screen = open(row.fillUp, row.type);
    ASSERT_NE(screen, nullptr);
    const std::string where = (row.fillUp ? "fill-up " : "type ") + std::to_string(row.type);
    for (const std::string& key : row.shownKeys) EXPECT_TRUE(shown(screen, key)) << where << ": " << key;
    for (const std::string& key : row.hiddenKeys) EXPECT_FALSE(shown(screen, key)) << where << ": " << key;
    EXPECT_EQ(screen->GetPanel(), row.panel) << where;
    EXPECT_FALSE(shown(screen, "KW_LOADING_BACK")) << where;
    bool opened = false;
    for (const std::vector<std::string>& words : WebInvokeCalls()) {
      // The last word tells the calls apart: 2 opens the registration page, while 3 closes a page
      // and 5 opens a help page in the tests below. In the 960 by 640 view the page is 574 high,
      // so one and a half back buttons take 66, which makes a button 44.
      if (words.back() != "2") continue;
      opened = true;
      // The page's height is the screen's less one and a half back buttons.
      EXPECT_EQ(words, (std::vector<std::string>{url("/register"), "name", "960", "574", "0", "-1", "0", "0", "2"}));
    }
    EXPECT_EQ(opened, row.webPage) << where;
    if (row.fillUp) {
      EXPECT_EQ(text(screen, "KW_TEXT_FILLUP_PLMR"), "阿明");
      EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_START);
    }
    // Ending the director takes one more step to be carried out, and draining the pool lets go of
    // what is left of the scene. Without this the next row would open its screen over the old one.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

// The rule for a name follows the panel: 0 wants eleven digits, 1 wants 4 to 16 letters or digits
// with a letter first, and 2 takes anything. The other kinds are checked on panel 0.
TEST_F(RegisterTest, EveryFieldCheckGivesItsText) {
  using E = uiRegister::BASIC_ERROR;
  struct Row {
    int panel;
    E kind;
    std::string value;
    std::string error;  // empty: accepted
  };
  // The rows sit on the limits. Sixteen letters pass as a name and seventeen do not; a password of
  // 21 characters is one too long. In a nickname a Chinese character counts as two: five make 10
  // and pass, six make 12 and fail. The four-byte character is refused with the length text.
  const Row rows[] = {
      {0, E::BASIC_ERROR_NAME, "13800138000", ""},
      {0, E::BASIC_ERROR_NAME, "1380013800", "请输入11位手机号码"},
      {0, E::BASIC_ERROR_NAME, "1380013800a", "号码中含有其他字符，请重新输入"},
      {1, E::BASIC_ERROR_NAME, "abc", "长度是4-16个数字或字母"},
      {1, E::BASIC_ERROR_NAME, "1abcd", "第一位不得为数字"},
      {1, E::BASIC_ERROR_NAME, "ab_cd", "只能是数字或字母，不区分大小写"},
      {1, E::BASIC_ERROR_NAME, "abcdefghijklmnop", ""},
      {1, E::BASIC_ERROR_NAME, "abcdefghijklmnopq", "长度是4-16个数字或字母"},
      {2, E::BASIC_ERROR_NAME, "any thing", ""},
      {0, E::BASIC_ERROR_SMSCODE, "", "请输入验证码"},
      {0, E::BASIC_ERROR_SMSCODE, "1234", ""},
      {0, E::BASIC_ERROR_NICKNAME, "五个中文字", ""},
      {0, E::BASIC_ERROR_NICKNAME, "六个中文字呀", "长度必须是1-5个中文或1-10个字母"},
      {0, E::BASIC_ERROR_NICKNAME, "", "长度必须是1-5个中文或1-10个字母"},
      {0, E::BASIC_ERROR_NICKNAME, "\xF0\x9F\x98\x80", "长度必须是1-5个中文或1-10个字母"},
      {0, E::BASIC_ERROR_NICKNAME, "9号", "第一位不得为数字"},
      {0, E::BASIC_ERROR_NICKNAME, "#号", "第一位不得为井号"},
      {0, E::BASIC_ERROR_NICKNAME, "*号", "第一位不得为星号"},
      {0, E::BASIC_ERROR_NICKNAME, "_号", "第一位不得为下划线"},
      {0, E::BASIC_ERROR_PSW, "abc", "长度必须是4-20个字符"},
      {0, E::BASIC_ERROR_PSW, "abcdefghijklmnopqrstu", "长度必须是4-20个字符"},
      {0, E::BASIC_ERROR_PSW, "ab c", "只能是数字或字母，不区分大小写"},
  };
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  for (const Row& row : rows) {
    screen->ShowQXRegisterTypePanel(row.panel);
    // Filled beforehand so that an accepted value has to clear the text, not merely leave it
    // alone.
    std::string error = "earlier";
    EXPECT_EQ(screen->CheckBasicError(row.kind, row.value, error), row.error.empty()) << row.value;
    EXPECT_EQ(error, row.error) << row.panel << " " << row.kind << " " << row.value;
  }
}

// The steps share one screen and depend on their order, because a password that passes is
// remembered for the repeat. The repeat is only compared, so "abc" gives the mismatch text and not
// the one about length. The refused "ab" leaves "abcd" remembered, and the last repeat still
// matches.
TEST_F(RegisterTest, TheRepeatMustMatchTheLastPasswordThatPassed) {
  using E = uiRegister::BASIC_ERROR;
  struct Step {
    E kind;
    const char* value;
    const char* error;
  };
  const Step steps[] = {
      {E::BASIC_ERROR_REPSW, "zzzz", ""},  // nothing remembered yet
      {E::BASIC_ERROR_PSW, "abcd", ""},
      {E::BASIC_ERROR_REPSW, "abce", "两次密码输入的不一致"},
      {E::BASIC_ERROR_REPSW, "abc", "两次密码输入的不一致"},
      {E::BASIC_ERROR_REPSW, "abcd", ""},
      // The match keeps the password: a later different repeat is refused.
      {E::BASIC_ERROR_REPSW, "wxyz", "两次密码输入的不一致"},
      {E::BASIC_ERROR_PSW, "ab", "长度必须是4-20个字符"},
      {E::BASIC_ERROR_REPSW, "abcd", ""},
  };
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  for (const Step& step : steps) {
    std::string error;
    screen->CheckBasicError(step.kind, step.value, error);
    EXPECT_EQ(error, step.error) << step.kind << " " << step.value;
  }
}

// This check reads the name from the edit itself, so the text is typed first. Width is counted as
// for nicknames: ten letters or five Chinese characters pass, eleven letters fail. Unlike the
// nickname check of the panels, it lets an empty name through.
TEST_F(RegisterTest, TheNameCheckRefusesByTheFirstCharacterAndTheLength) {
  struct Row {
    std::string name;
    std::string error;  // empty: passes
  };
  const Row rows[] = {
      {"", ""},
      {"五个中文字", ""},
      {"abcdefghij", ""},
      {"abcdefghijk", "不得超过5个中文或10个字符"},
      {"六个中文字呀", "不得超过5个中文或10个字符"},
      {"\xF0\x9F\x98\x80", "不得超过5个中文或10个字符"},
      {"1a", "第一位不得为数字"},
      {"#a", "第一位不得为井号"},
      {"*a", "第一位不得为星号"},
      {"_a", "第一位不得为下划线"},
  };
  uiRegisterEx* screen = open(false, 0);
  ASSERT_NE(screen, nullptr);
  for (const Row& row : rows) {
    type(screen, "KW_EDIT_REGISTER_NAME", row.name);
    std::string error;
    // Returns true when there is an error, the opposite of CheckBasicError, which returns true
    // when the value is accepted.
    EXPECT_EQ(screen->CheckNameError(error), !row.error.empty()) << row.name;
    EXPECT_EQ(error, row.error) << row.name;
  }
}

// The rows also fix the order of the checks. With an empty password and the repeat "abcdef" the
// form asks for the password instead of reporting a mismatch, and the equal pair "abcde" gets as
// far as the length check, where five characters are one too few.
TEST_F(RegisterTest, TheSimpleFormSendsSixBytePasswordsAndRefusesTheRest) {
  struct Row {
    const char* name;
    const char* password;
    const char* repeat;
    const char* box;  // empty: the registration is sent
  };
  const Row rows[] = {
      {"1abc", "abcdef", "abcdef", "/第一位不得为数字"},
      {"amin", "", "abcdef", "/请输入密码"},
      {"amin", "abcdef", "abcdeg", "/两次输入的密码不一致"},
      {"amin", "abcde", "abcde", "/密码不得少于6个字符"},
      {"amin", "abcdef", "abcdef", ""},
  };
  script("/register", R"({"code":0,"message":"注册完成"})");
  uiRegisterEx* screen = open(false, 0);
  ASSERT_NE(screen, nullptr);
  for (const Row& row : rows) {
    // Empties the peer's record, so that the request looked up below can only come from this row.
    // The answer is scripted again afterwards.
    control("/_reset", "");
    script("/register", R"({"code":0,"message":"注册完成"})");
    type(screen, "KW_EDIT_REGISTER_NAME", row.name);
    type(screen, "KW_EDIT_REGISTER_PASSWORD", row.password);
    type(screen, "KW_EDIT_REGISTER_REPASSWORD", row.repeat);
    click(screen, "KW_BTN_REGISTER_OK");
    settle();
    const Json::Value request = lastRequestTo("/register");
    if (*row.box) {
      EXPECT_EQ(box(screen), row.box) << row.password;
      EXPECT_TRUE(request.isNull()) << row.password;
    } else {
      ASSERT_FALSE(request.isNull());
      EXPECT_THAT(member(request, "register_info"), HasSubstr("\"pwd\":\"abcdef\""));
      EXPECT_THAT(member(request, "register_info"), HasSubstr("\"sex\":1"));
      EXPECT_EQ(box(screen), "注册成功/注册完成");
    }
  }
  // The mismatch emptied both password edits.
  type(screen, "KW_EDIT_REGISTER_PASSWORD", "abcdef");
  type(screen, "KW_EDIT_REGISTER_REPASSWORD", "abcdeg");
  click(screen, "KW_BTN_REGISTER_OK");
  EXPECT_EQ(text(screen, "KW_EDIT_REGISTER_PASSWORD"), "");
  EXPECT_EQ(text(screen, "KW_EDIT_REGISTER_REPASSWORD"), "");
  // Puts the mismatch notice away before the OK of the success box is sent.
  box(screen);
  // The success box's OK logs the new account in from the lobby.
  command(screen, WidgetCodes::kMsgBoxOK, "KW_MESSAGE_BOX_OK", 4);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_REGISTERED);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

// Follows one account through the whole mobile panel: the code and its count-down, the second
// part, three registration requests, the result panel, the stored account and the login. Later
// stages use values kept from earlier answers, such as the request id "r9", so the order cannot be
// changed.
TEST_F(RegisterTest, TheMobilePanelRegistersEndToEndAndStoresTheAccount) {
  // Created before the screen so that the search at the end covers each line logged on the way.
  LogCapture log;
  script("/user/existence/mobile", R"({"status":0,"message":"","existing":0})");
  script("/user/register/confirm-needed-mobile.json", R"({"status":0,"message":"","requestId":"r9"})");
  script("/registerv2/NickCheck.ashx", "0");
  script("/user/register/confirm-needed-mobile/validation.json",
         R"({"status":0,"message":"ok","username":"u13800","plmrId":"55"})");
  script("/registerv2/NickReg.ashx", "abcdef");
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_REGISTER_NAME_0", "13800138000");
  type(screen, "KW_EDIT_REGISTER_NICKNAME_0", "小明");

  // The SMS code: existence, then the code, the button off for the count-down.
  radio(screen, "KW_BTN_SMSCODE_0");
  // Nothing has been delivered yet, so the wait is still showing; it goes once settle has brought
  // both answers.
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  settle();
  EXPECT_EQ(paths(), (std::vector<std::string>{"/user/existence/mobile", "/user/register/confirm-needed-mobile.json"}));
  EXPECT_EQ(member(lastRequestTo("/user/register/confirm-needed-mobile.json"), "mobile"), "13800138000");
  // The id from the SMS answer is kept on the screen and goes out with the registration as
  // preRequestId.
  EXPECT_EQ(screen->GetRequestId(), "r9");
  EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE);
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK"));
  EXPECT_TRUE(shown(screen, "KW_REGISTER_RESMSCODE_TIME"));
  EXPECT_EQ(text(screen, "KW_REGISTER_RESMSCODE_TIME"), "60");
  EXPECT_FALSE(touchable(screen, "KW_BTN_SMSCODE_0"));
  EXPECT_EQ(frameOf(screen, "KW_BTN_SMSCODE_0"), 1);
  EXPECT_EQ(text(screen, "KW_EDIT_REGISTER_SMSCODE_0"), "");
  EXPECT_TRUE(shown(screen, "KW_REGISTER_NAME_ENABLE_0"));
  // Frame 0 goes with a free number on this panel, whereas the simple form's mark uses frame 1 for
  // a free name.
  EXPECT_EQ(frameOf(screen, "KW_REGISTER_NAME_ENABLE_0"), 0);
  frame();  // takes the count-down's reference time
  frame(1000);
  EXPECT_EQ(text(screen, "KW_REGISTER_RESMSCODE_TIME"), "59");
  // From 59, another 59 frames of 1000 ms bring the text to 0, which is 60 seconds after the
  // reference time. The button is still off at 0; the frame after that hides the number, frees the
  // button and puts the count back to 60.
  for (int second = 58; second >= 0; --second) frame(1000);
  EXPECT_EQ(text(screen, "KW_REGISTER_RESMSCODE_TIME"), "0");
  EXPECT_FALSE(touchable(screen, "KW_BTN_SMSCODE_0"));
  frame(1000);
  EXPECT_FALSE(shown(screen, "KW_REGISTER_RESMSCODE_TIME"));
  EXPECT_TRUE(touchable(screen, "KW_BTN_SMSCODE_0"));
  EXPECT_EQ(frameOf(screen, "KW_BTN_SMSCODE_0"), 0);
  EXPECT_EQ(screen->GetCountDown(), 60);

  // The next step shows the second part.
  type(screen, "KW_EDIT_REGISTER_SMSCODE_0", "1234");
  // The number's existence is asked again here, so its script has to be in place still. The typed
  // code travels later, with the registration.
  click(screen, "KW_BTN_NEXT_STEP_0");
  settle();
  EXPECT_TRUE(shown(screen, "KW_GUI_REGPART_MOBILE02"));
  EXPECT_FALSE(shown(screen, "KW_GUI_REGPART_MOBILE01"));
  EXPECT_EQ(screen->GetPanel(), 0);

  // Register: nickname free, the number registered, the nickname registered.
  control("/_reset", "");
  script("/registerv2/NickCheck.ashx", "0");
  script("/user/register/confirm-needed-mobile/validation.json",
         R"({"status":0,"message":"ok","username":"u13800","plmrId":"55"})");
  script("/registerv2/NickReg.ashx", "abcdef");
  type(screen, "KW_EDIT_REGISTER_PASSWORD_0", "pass99");
  type(screen, "KW_EDIT_REGISTER_REPASSWORD_0", "pass99");
  click(screen, "KW_BTN_QX_REGISTER_0");
  settle();
  // The order matters: the nickname is checked before the number is registered, and it can be
  // registered only last, because that request needs the id from the second answer.
  EXPECT_EQ(paths(), (std::vector<std::string>{"/registerv2/NickCheck.ashx",
                                               "/user/register/confirm-needed-mobile/validation.json",
                                               "/registerv2/NickReg.ashx"}));
  const Json::Value mobile = lastRequestTo("/user/register/confirm-needed-mobile/validation.json");
  EXPECT_EQ(member(mobile, "password"), "pass99");
  EXPECT_EQ(member(mobile, "preRequestId"), "r9");
  EXPECT_EQ(member(mobile, "validateCode"), "1234");
  const Json::Value nick = lastRequestTo("/registerv2/NickReg.ashx");
  // These two come from the answer to the registration, plmrId "55" and username "u13800", and not
  // from what was typed. The result panel and the stored account use the typed number instead.
  EXPECT_EQ(member(nick, "vkid"), "55");
  EXPECT_EQ(member(nick, "vkpt"), "u13800");
  EXPECT_EQ(member(nick, "name"), "小明");
  EXPECT_EQ(member(nick, "sex"), "1");
  EXPECT_TRUE(shown(screen, "KW_REG_FULL_BACK"));
  EXPECT_TRUE(shown(screen, "KW_GUI_QUICK_REG_BACK"));
  EXPECT_FALSE(shown(screen, "KW_GUI_QUICK_REG_SMG_BACK"));
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG"), "您的Morvanta通行证帐号密码为：");
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG_NAME"), "13800138000");
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG_KEY"), "pass99");
  EXPECT_TRUE(Has(collect.events, "手机注册成功|"));
  EXPECT_TRUE(Has(collect.events, "手机注册|"));
  EXPECT_TRUE(Has(collect.events, "手机注册获取验证码|"));
  // The "2" is the default area set by the fixture.
  EXPECT_EQ(channel.registrations, (std::vector<std::string>{"13800138000/2"}));

  // The account is current and saved, its key sealed.
  EXPECT_EQ(lobby().getUserName(), "13800138000");
  EXPECT_EQ(stored("KW_DATA_CUR_NAME"), "13800138000");
  EXPECT_EQ(stored("KW_DATA_CUR_SEX"), "1");
  EXPECT_EQ(stored("KW_DATA_CUR_SCORE"), "0");
  EXPECT_EQ(stored("KW_DATA_SAVE_COUNT_0"), "1");
  EXPECT_EQ(stored("KW_DATA_SAVE_NAME_0_0"), "13800138000");
  // The stored text must differ from the password, and AccountSeal::Load must give the password
  // back.
  EXPECT_NE(stored("KW_DATA_SAVE_KEY_0_0"), "pass99");
  std::string key;
  ASSERT_TRUE(AccountSeal::Load("KW_DATA_SAVE_KEY_0_0", key));
  EXPECT_EQ(key, "pass99");

  // Closing the result panel logs the new account in.
  click(screen, "KW_BTN_QUICK_REG_OK");
  // The flag marks a login that is still owed. Entering STEP_LOGIN below spends it: one login is
  // recorded and the flag returns to 0.
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_REGISTER_FLAG"), 1);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_REGISTERED);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
  // The lobby's next connection logs in with it, once.
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_LOGIN);
  EXPECT_EQ(link.logins, (std::vector<std::string>{"Login 13800138000 0"}));
  EXPECT_EQ(lobby().getPassWord(), "pass99");
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_REGISTER_FLAG"), 0);
  for (const std::string& line : log.texts()) {
    EXPECT_THAT(line, Not(HasSubstr("pass99"))) << "no password logged";
    EXPECT_THAT(line, Not(HasSubstr("13800138000"))) << "no account logged";
  }
}

// Calls FinishedRegister directly with sex, account and password, so no web answers are needed.
// The last number in a storage key is the entry's place in the list: "amin" keeps 0 and "bo" gets
// 1.
TEST_F(RegisterTest, TheStoredAccountKeepsItsKeyOnlyWithTheRememberFlag) {
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  screen->FinishedRegister("0", "amin", "first1");
  EXPECT_EQ(stored("KW_DATA_SAVE_COUNT_0"), "1");
  std::string key;
  ASSERT_TRUE(AccountSeal::Load("KW_DATA_SAVE_KEY_0_0", key));
  EXPECT_EQ(key, "first1");
  // The same account again replaces its entry's key; without the flag the
  // old key goes rather than staying behind.
  lobby().setIsSavePwd(false);
  screen->FinishedRegister("0", "amin", "second2");
  EXPECT_EQ(stored("KW_DATA_SAVE_COUNT_0"), "1");
  EXPECT_FALSE(AccountSeal::Load("KW_DATA_SAVE_KEY_0_0", key));
  EXPECT_EQ(stored("KW_DATA_CUR_SEX"), "0");
  // Another account is appended.
  screen->FinishedRegister("1", "bo", "third3");
  EXPECT_EQ(stored("KW_DATA_SAVE_COUNT_0"), "2");
  EXPECT_EQ(stored("KW_DATA_SAVE_NAME_0_1"), "bo");
  // Without the remember flag a newly added entry gets no key either, though its name is stored.
  EXPECT_FALSE(AccountSeal::Load("KW_DATA_SAVE_KEY_0_1", key));
}

// Takes the custom panel from the typed name to the stored account, with a real picture served by
// the peer. The screen keeps the picture as a file, so the test also follows that file: it
// appears, is replaced by the next one and goes with the screen.
TEST_F(RegisterTest, TheCustomPanelShowsThePictureCodeAndRegisters) {
  std::ifstream in(std::string(REGISTER_FIXTURES) + "piccode.jpeg", std::ios::binary);
  const std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened reads as empty, so this stops the test before an empty picture
  // is scripted.
  ASSERT_FALSE(jpeg.empty());
  Json::Value picture(Json::objectValue);
  picture["path"] = "/pic/code.jpeg";
  // Encodes the picture as Base64, because the script is JSON and cannot carry raw bytes. Three
  // bytes become four characters of six bits, and a short last group is filled up with "=": four
  // bytes give one full group, then two characters and "==".
  picture["body64"] = [&] {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < jpeg.size(); i += 3) {
      // The cast to unsigned char matters where char is signed: a byte such as 0xFF would
      // otherwise become negative and spoil the higher bits. The usual JPEG start FF D8 FF gives
      // 63, 61, 35 and 63, which is "/9j/".
      unsigned n = static_cast<unsigned char>(jpeg[i]) << 16;
      if (i + 1 < jpeg.size()) n |= static_cast<unsigned char>(jpeg[i + 1]) << 8;
      if (i + 2 < jpeg.size()) n |= static_cast<unsigned char>(jpeg[i + 2]);
      out += table[(n >> 18) & 63];
      out += table[(n >> 12) & 63];
      out += i + 1 < jpeg.size() ? table[(n >> 6) & 63] : '=';
      out += i + 2 < jpeg.size() ? table[n & 63] : '=';
    }
    return out;
  }();
  WebPeerProcess::script(picture);
  script("/user/existence/username", R"({"status":0,"message":"","existing":0})");
  script("/registerv2/NickCheck.ashx", "0");
  // The answer names the picture's address on the same peer, which makes the screen fetch it as a
  // fourth request.
  script("/user/validate-code.json", std::string(R"({"status":0,"message":"","isNeedValidateCode":true,)") +
                                         R"("sessionKey":"sk7","imgSrc":")" + url("/pic/code.jpeg") + "\"}");
  // The id is a number here and a string in the mobile test; the screen has to take both.
  script("/user/register/username.json", R"({"status":0,"message":"ok","username":"amin","plmrId":77})");
  // Answered with "0" here and with "abcdef" in the mobile test; both count as success.
  script("/registerv2/NickReg.ashx", "0");
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  radio(screen, "KW_BTN_REG_CUSTOMER");
  EXPECT_EQ(screen->GetPanel(), 1);
  EXPECT_TRUE(shown(screen, "KW_GUI_REGPART_CUSTOMER01"));
  type(screen, "KW_EDIT_REGISTER_NAME_1", "amin");
  type(screen, "KW_EDIT_REGISTER_NICKNAME_1", "阿明");
  click(screen, "KW_BTN_NEXT_STEP_1");
  settle();
  EXPECT_EQ(paths(), (std::vector<std::string>{"/user/existence/username", "/registerv2/NickCheck.ashx",
                                               "/user/validate-code.json", "/pic/code.jpeg"}));
  EXPECT_TRUE(shown(screen, "KW_GUI_REGPART_CUSTOMER02"));
  EXPECT_TRUE(shown(screen, "KW_GUI_PICCODE_FULL_BACK"));
  const std::string first = screen->PictureFile();
  EXPECT_TRUE(std::filesystem::exists(data.path() + "/" + first));
  // A picture shows once a second has passed since the process's first
  // registration screen.
  frame(1000);
  EXPECT_FALSE(screen->IsPicPending());
  EXPECT_EQ(text(screen, "KW_EDIT_REGISTER_SMSCODE_1"), "");
  EXPECT_TRUE(touchable(screen, "KW_BTN_SMSCODE_1"));
  GUI* holder = screen->GetCfgGui("KW_GUI_PICCODE_BACK");
  ASSERT_NE(holder, nullptr);
  // Asserted before the child is read by index. After a new code the count must still be one, so
  // the old picture is replaced and not covered.
  ASSERT_EQ(holder->GetChildTotal(), 1);
  EXPECT_STREQ(holder->GetChildByIndex(0)->GetCaption(), "PIC_CODE");

  // A new code replaces the picture and its file.
  g_clockMs += 10;
  click(screen, "KW_BTN_SMSCODE_1");
  settle();
  frame(1000);
  EXPECT_EQ(holder->GetChildTotal(), 1);
  EXPECT_NE(screen->PictureFile(), first);
  EXPECT_FALSE(std::filesystem::exists(data.path() + "/" + first));

  type(screen, "KW_EDIT_REGISTER_PASSWORD_1", "word77");
  type(screen, "KW_EDIT_REGISTER_REPASSWORD_1", "word77");
  type(screen, "KW_EDIT_REGISTER_SMSCODE_1", "x7y8");
  setCheck(screen, "KW_BTN_REGISTER_WOMAN_1", 1);
  click(screen, "KW_BTN_QX_REGISTER_1");
  settle();
  const Json::Value account = lastRequestTo("/user/register/username.json");
  EXPECT_EQ(member(account, "userName"), "amin");
  EXPECT_EQ(member(account, "sessionKey"), "sk7");
  EXPECT_EQ(member(account, "validateCode"), "x7y8");
  // Checking the woman's button sent no command, so the screen reads the sex from the button when
  // it registers: 0 here, against 1 when nothing is chosen.
  EXPECT_EQ(member(lastRequestTo("/registerv2/NickReg.ashx"), "sex"), "0");
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG_NAME"), "amin");
  EXPECT_TRUE(Has(collect.events, "自定义注册成功|"));
  EXPECT_EQ(stored("KW_DATA_CUR_SEX"), "0");
  // Taken now, because the screen is gone after the lines below and could not be asked.
  const std::string last = screen->PictureFile();
  director().end();
  director().step(0);
  engine::ReleasePool::instance().drain();
  EXPECT_FALSE(std::filesystem::exists(data.path() + "/" + last)) << "the screen takes its picture with it";
}

// In each row the peer answers well up to the last scripted request, which fails. Afterwards the
// step must be back at none, the wait gone and no result panel shown, whichever request it was.
TEST_F(RegisterTest, EachFailureStopsItsStepWithItsText) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> answers;  // path, body
    int status;                                                 // of the last answer
    const char* button;
    const char* tipKey;  // null: no tip checked
    const char* tip;
    const char* shownBox;
    const char* counted;  // the failure count's label; null: none
  };
  // An empty body with status 500 gives the general busy text, while a refusal shows the peer's
  // own message or a fixed text. A nickname answer of -4 appears as 4 in brackets. The last row
  // has no failure count: the number is registered by then, and only the nickname failed.
  const Row rows[] = {
      {"existence fails", {{"/user/existence/mobile", ""}}, 500, "KW_BTN_NEXT_STEP_0",
       "KW_REGISTER_ERROR_NAME_0", "服务器忙碌中，请稍后再试！", "", "服务器忙碌中，请稍后再试！"},
      {"number taken", {{"/user/existence/mobile", R"({"status":0,"message":"","existing":1})"}}, 200,
       "KW_BTN_NEXT_STEP_0", "KW_REGISTER_ERROR_NAME_0", "该帐号已注册", "", "该帐号已注册"},
      {"SMS refused",
       {{"/user/existence/mobile", R"({"status":0,"message":"","existing":0})"},
        {"/user/register/confirm-needed-mobile.json", R"({"status":3,"message":"太频繁","requestId":""})"}},
       200, "KW_BTN_SMSCODE_0", nullptr, "", "提示/太频繁", "太频繁"},
      {"nickname refused", {{"/registerv2/NickCheck.ashx", "-4"}}, 200, "KW_BTN_QX_REGISTER_0",
       "KW_REGISTER_ERROR_NICKNAME_0", "帐号已经存在[4]", "", "帐号已经存在[4]"},
      {"mobile registration refused",
       {{"/registerv2/NickCheck.ashx", "0"},
        {"/user/register/confirm-needed-mobile/validation.json", R"({"status":2,"message":"验证码错误"})"}},
       200, "KW_BTN_QX_REGISTER_0", nullptr, "", "提示/验证码错误", "验证码错误"},
      {"nickname registration fails",
       {{"/registerv2/NickCheck.ashx", "0"},
        {"/user/register/confirm-needed-mobile/validation.json",
         R"({"status":0,"message":"ok","username":"u","plmrId":"5"})"},
        {"/registerv2/NickReg.ashx", ""}},
       500, "KW_BTN_QX_REGISTER_0", "KW_REGISTER_ERROR_NICKNAME_0", "系统繁忙，请稍后再试",
       "提示/系统繁忙，请稍后再试", nullptr},
  };
  for (const Row& row : rows) {
    control("/_reset", "");
    for (std::size_t i = 0; i < row.answers.size(); ++i)
      script(row.answers[i].first, row.answers[i].second, i + 1 == row.answers.size() ? row.status : 200);
    uiRegisterEx* screen = open(false, 3);
    ASSERT_NE(screen, nullptr);
    // The other rows start with a request id, since the mobile next step is refused without one.
    // The SMS row cannot have it: a successful code answer starts the count-down, and this row
    // expects none.
    const bool smsCode = std::string(row.button) == "KW_BTN_SMSCODE_0";
    // A code requested before (its answer empties the code edit).
    if (!smsCode) screen->OnRespReqSmsCode(0, "", "r1");
    type(screen, "KW_EDIT_REGISTER_NAME_0", "13800138000");
    type(screen, "KW_EDIT_REGISTER_NICKNAME_0", "小明");
    type(screen, "KW_EDIT_REGISTER_SMSCODE_0", "1234");
    type(screen, "KW_EDIT_REGISTER_PASSWORD_0", "pass99");
    type(screen, "KW_EDIT_REGISTER_REPASSWORD_0", "pass99");
    // On the mobile panel the SMS button reports as a chosen radio button, the others as a click.
    if (smsCode) {
      radio(screen, row.button);
    } else {
      click(screen, row.button);
    }
    settle();
    EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE) << row.name;
    EXPECT_FALSE(shown(screen, "KW_LOADING_BACK")) << row.name;
    EXPECT_FALSE(shown(screen, "KW_GUI_QUICK_REG_BACK")) << row.name;
    if (row.tipKey) {
      EXPECT_EQ(text(screen, row.tipKey), row.tip) << row.name;
    }
    // Compared in each row, so an empty expected text means that no box may be up.
    EXPECT_EQ(box(screen), row.shownBox) << row.name;
    // A refused code must leave the button usable at once, with the count at its full 60 for the
    // next try.
    if (smsCode) {
      EXPECT_FALSE(shown(screen, "KW_REGISTER_RESMSCODE_TIME"));
      EXPECT_TRUE(touchable(screen, "KW_BTN_SMSCODE_0"));
      EXPECT_EQ(screen->GetCountDown(), 60);
    }
    if (row.counted) {
      EXPECT_TRUE(Has(collect.events, std::string("手机注册失败|") + row.counted + "|sent")) << row.name;
    }
    // The collector lives across the rows, so an event left over from one could satisfy the check
    // of a later one.
    collect.events.clear();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

// A number and a typed code are not enough: with no request id from an earlier SMS answer the step
// is refused on the spot, before the existence request, yet the failure is still counted and sent.
TEST_F(RegisterTest, AMobileNextStepWithoutARequestedCodeIsRefused) {
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_REGISTER_NAME_0", "13800138000");
  type(screen, "KW_EDIT_REGISTER_SMSCODE_0", "1234");
  click(screen, "KW_BTN_NEXT_STEP_0");
  settle();
  EXPECT_EQ(text(screen, "KW_REGISTER_ERROR_SMSCODE_0"), "请先点击按钮获取验证码");
  EXPECT_TRUE(Has(collect.events, "手机注册失败|请先点击按钮获取验证码|sent"));
  EXPECT_TRUE(paths().empty());
  EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE);
}

// The first click asks the service and stores the account; the second finds it stored and asks
// nothing. Then answers are fed straight into OnRespQuickRegister to go through the result codes
// without the peer.
TEST_F(RegisterTest, QuickRegistrationUsesTheStoredAccountOrAsksForOne) {
  game().setConfigText(GameConfigText::QuickRegisterUrl, url("/?c=%s&a=%s&datatype=json"));
  // Scripted for "/" because the address holds nothing but a query, and the peer matches the path
  // alone. The 500 of send_jf is the score named in the text below.
  script("/", R"({"code":0,"message":"","data":{"send_sr":0,"send_jf":500,"last_sr":0,"last_jf":0,)"
              R"("account":{"pt_userid":"q123","pt_pwd":"k456","yk_numid":"0"}}})");
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  radio(screen, "KW_BTN_REG_QUICK");
  EXPECT_TRUE(shown(screen, "KW_GUI_REGPART_QUICKREG"));
  click(screen, "KW_BTN_QUICK_REGISTER");
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  settle();
  ASSERT_EQ(paths().size(), 1u);
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG_NAME"), "q123");
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG_KEY"), "k456");
  EXPECT_THAT(text(screen, "KW_TEXT_QUICK_REG"), HasSubstr("同时赠送您500分值"));
  EXPECT_TRUE(shown(screen, "KW_GUI_QUICK_REG_SMG_BACK"));
  EXPECT_EQ(stored("KW_DATA_QUICK_REG_NAME"), "q123");
  EXPECT_NE(stored("KW_DATA_QUICK_REG_KEY"), "k456");
  EXPECT_EQ(lobby().getUserName(), "q123");
  EXPECT_EQ(channel.registrations, (std::vector<std::string>{"q123/2"}));

  // Again: the stored account shows, nothing is asked.
  control("/_reset", "");
  // Emptied so that the name seen after the second click can only come from storage.
  lobby().setUserName("");
  click(screen, "KW_BTN_QUICK_REGISTER");
  settle();
  EXPECT_TRUE(paths().empty());
  EXPECT_EQ(lobby().getUserName(), "q123");
  EXPECT_EQ(lobby().getPassWord(), "k456");
  EXPECT_FALSE(shown(screen, "KW_GUI_QUICK_REG_SMG_BACK"));
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG"), "你已经注册了Morvanta通行证，请牢记您的账号与密码！祝您玩的开心！");

  // The stored flags make any answer a success with their scores, and go.
  SysFunc::SaveStringData("KW_DATA_QUICK_REG_FLAG_0", "7");
  SysFunc::SaveStringData("KW_DATA_QUICK_REG_FLAG_1", "9");
  // Code 5 with both scores 0 would otherwise be a failure, so the 7 and 9 in the text can only
  // come from the stored flags.
  screen->OnRespQuickRegister(5, "", "q9", "k9", true, 0, 0);
  EXPECT_THAT(text(screen, "KW_TEXT_QUICK_REG"), HasSubstr("同时赠送您7分值，划账9分值"));
  EXPECT_EQ(stored("KW_DATA_QUICK_REG_FLAG_0"), "");
  EXPECT_EQ(stored("KW_DATA_QUICK_REG_FLAG_1"), "");
  // Code 2 makes the account current too; another code only tells.
  screen->OnRespQuickRegister(2, "", "q2", "k2", false, 0, 30);
  EXPECT_EQ(lobby().getUserName(), "q2");
  EXPECT_EQ(text(screen, "KW_TEXT_QUICK_REG"), "我们已经将您游客下的分值30转入到下面的正式Morvanta通行证账号中！祝您玩的开心！");
  // Code 4 shows its message in a box and leaves the account of the previous call, "q2", in place.
  screen->OnRespQuickRegister(4, "不行", "", "", false, 0, 0);
  EXPECT_EQ(box(screen), "快速注册/转正错误/不行");
  EXPECT_EQ(lobby().getUserName(), "q2");
}

// The answer is never delivered, so nothing but the time-out can end the wait. The number has to
// be valid, or the SMS request would not start and there would be no step to stop.
TEST_F(RegisterTest, AnArmedWaitEndsWithItsNoticeAndStopsTheStep) {
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  type(screen, "KW_EDIT_REGISTER_NAME_0", "13800138000");
  radio(screen, "KW_BTN_SMSCODE_0");
  ASSERT_EQ(screen->GetStep(), uiRegister::REG_STEP_MOBILE_CODE);
  // Armed for 15 seconds. After 14000 ms the wait still shows; 1100 ms more make 15100 ms, just
  // past the limit.
  screen->ShowLoading(1, 15);
  EmbeddedJvm::clearCalls();
  frame(14000);
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  frame(1100);
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK"));
  EXPECT_TRUE(called("RemoveLoadingView"));
  EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE);
  EXPECT_EQ(box(screen), "/请求超时。");
}

// The edits are left empty, so seeing the notice instead of a field error shows that the agreement
// is looked at first. The buttons belong to three different panels, which works because click goes
// to the root and not through the widget.
TEST_F(RegisterTest, TheRulesetGatesRegistrationsOnTheAgreementAndShowsHelpPages) {
  uiRegisterEx* screen = open(false, 3);
  ASSERT_NE(screen, nullptr);
  struct Gate {
    const char* button;
    const char* box;
  };
  for (const Gate& gate : {Gate{"KW_BTN_QUICK_REGISTER", "KW_BTN_CHECK_TURE_3"},
                           Gate{"KW_BTN_QX_REGISTER_0", "KW_BTN_CHECK_TURE_1"},
                           Gate{"KW_BTN_QX_REGISTER_1", "KW_BTN_CHECK_TURE_2"}}) {
    control("/_reset", "");
    setCheck(screen, gate.box, 0);
    click(screen, gate.button);
    settle();
    EXPECT_TRUE(shown(screen, "KW_GUI_CANNT_RESG")) << gate.button;
    EXPECT_TRUE(shown(screen, "KW_REG_FULL_BACK")) << gate.button;
    EXPECT_TRUE(paths().empty()) << gate.button;
    EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE);
    click(screen, "KW_BUTTON_CANNT_OK");
    EXPECT_FALSE(shown(screen, "KW_GUI_CANNT_RESG"));
    EXPECT_FALSE(shown(screen, "KW_REG_FULL_BACK"));
    // Checked again so that the later quick registration gets through the gate.
    setCheck(screen, gate.box, 1);
  }
  // With the box checked the base registers.
  game().setConfigText(GameConfigText::QuickRegisterUrl, url("/?c=%s&a=%s&datatype=json"));
  click(screen, "KW_BTN_QUICK_REGISTER");
  settle();
  EXPECT_EQ(paths().size(), 1u);

  EmbeddedJvm::clearCalls();
  // The help links report with GUICMD_BUTTON and BUTTON_CLICKED, so the click helper, which sends
  // kClick, does not fit them.
  command(screen, GUICMD_BUTTON, "KW_TEXT_GO_WEB", BUTTON_CLICKED);
  EXPECT_TRUE(shown(screen, "KW_TEXT_SERVER_TEXT"));
  EXPECT_FALSE(shown(screen, "KW_TEXT_SERVER_TEXT2"));
  EXPECT_TRUE(shown(screen, "KW_GUI_REG_BACK_00"));
  command(screen, GUICMD_BUTTON, "KW_TEXT_GO_WEB2", BUTTON_CLICKED);
  EXPECT_FALSE(shown(screen, "KW_TEXT_SERVER_TEXT"));
  EXPECT_TRUE(shown(screen, "KW_TEXT_SERVER_TEXT2"));
  click(screen, "KW_BUTTON_WEB_OK");
  EXPECT_FALSE(shown(screen, "KW_GUI_REG_BACK_00"));
  EXPECT_FALSE(shown(screen, "KW_REG_FULL_BACK"));
  // Width, height, two zeros, then the placeholder's offset.
  const std::vector<std::vector<std::string>> calls = WebInvokeCalls();
  // Asserted before the calls are read by index. Two pages were opened and one close sent since
  // the calls were cleared.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"Register/Help.html", "700", "430", "0", "0", "30", "56", "5"}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"Register/Help5.html", "700", "430", "0", "0", "30", "56", "5"}));
  EXPECT_EQ(calls[2].back(), "3");
}

TEST_F(RegisterTest, TheFrameworkScreenTellsOfTheAgreementAndOpensHelpPagesItself) {
  // The framework's own scene, as a ruleset without overrides registers it.
  SceneFactory::RegisterLayer<SceneRegister>(5);
  // Repeats the steps of open by hand, because open returns null for a scene or root other than
  // the ruleset's own types.
  CFlowStep::sharedFlowStep()->SetFillUp(false);
  game().setRegisterType(3);
  auto* view = new engine::View();
  view->setFrameSize(960, 640);
  director().setView(view);
  view->release();
  engine::Scene* scene = ISceneFlow::getScenePtr(5);
  ASSERT_NE(scene, nullptr);
  director().runWithScene(scene);
  frame();
  auto* layer = dynamic_cast<SceneRegister*>(scene->getChildren().front());
  ASSERT_NE(layer, nullptr);
  // Makes sure that the framework's class is under test; the ruleset's would pass the cast to
  // uiRegister below as well.
  EXPECT_EQ(dynamic_cast<uiRegisterEx*>(layer->GetRootGui()), nullptr);
  auto* screen = dynamic_cast<uiRegister*>(layer->GetRootGui());
  ASSERT_NE(screen, nullptr);
  setCheck(screen, "KW_BTN_CHECK_TURE_1", 0);
  click(screen, "KW_BTN_QX_REGISTER_0");
  // The framework tells of the missing agreement in a message box, where the ruleset shows a panel
  // of its own.
  EXPECT_EQ(box(screen), "/您没有接受服务协议，不能注册!");
  EXPECT_FALSE(shown(screen, "KW_GUI_CANNT_RESG"));
  // Counted whether the agreement was accepted or not.
  EXPECT_TRUE(Has(collect.events, "手机注册|"));
  EXPECT_EQ(screen->GetStep(), uiRegister::REG_STEP_NONE);

  EmbeddedJvm::clearCalls();
  command(screen, GUICMD_BUTTON, "KW_TEXT_GO_WEB2", BUTTON_CLICKED);
  EXPECT_TRUE(shown(screen, "KW_GUI_REG_BACK_00"));
  EXPECT_TRUE(shown(screen, "KW_TEXT_SERVER_TEXT2"));
  EXPECT_FALSE(shown(screen, "KW_TEXT_SERVER_TEXT"));
  EXPECT_FALSE(shown(screen, "KW_REG_FULL_BACK")) << "the framework's page has no shade";
  click(screen, "KW_BUTTON_WEB_OK");
  EXPECT_FALSE(shown(screen, "KW_GUI_REG_BACK_00"));
  const std::vector<std::vector<std::string>> calls = WebInvokeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"Register/Help5.html", "700", "430", "0", "0", "30", "56", "5"}));
  EXPECT_EQ(calls[1].back(), "3");
}

// Three ways out of the web page form. In the "exit" row nothing is pressed, so the page has to be
// closed by the scene's own end; there the target is 0 and is not checked.
TEST_F(RegisterTest, TheWebViewClosesOnTheBackKeyTheBackButtonAndTheExit) {
  struct Row {
    const char* how;
    int target;
  };
  for (const Row& row : {Row{"key", 2}, Row{"button", 2}, Row{"exit", 0}}) {
    // Reset for each row, or the 2 left by one row would let the next pass without any scene
    // change.
    CSceneFlow::ms_nLastTarget = 0;
    uiRegisterEx* screen = open(false, 1);
    ASSERT_NE(screen, nullptr);
    EmbeddedJvm::clearCalls();
    const std::string how = row.how;
    if (how == "key") {
      dynamic_cast<SceneRegisterEx*>(director().getRunningScene()->getChildren().front())->keyBackClicked();
    } else if (how == "button") {
      click(screen, "KW_BTN_BACK");
    }
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    bool closed = false;
    // Read after the scene is gone, so that a close sent during its end counts too. One closing
    // call, marked by a last word of 3, is enough.
    for (const std::vector<std::string>& words : WebInvokeCalls()) closed |= words.back() == "3";
    EXPECT_TRUE(closed) << row.how;
    EXPECT_TRUE(called("RemoveLoadingView")) << row.how;
    if (row.target) {
      EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.how;
    }
  }
}

// A free name gives the mark frame 1. A name the service refuses gives frame 0 without a box, and
// one refused here gives frame 0 with a box and no request.
TEST_F(RegisterTest, TheSimpleFormsNameIsCheckedWhenItLosesTheFocus) {
  struct Row {
    const char* name;
    const char* answer;  // null: refused here, nothing asked
    int frame;           // of the mark
    const char* box;
  };
  const Row rows[] = {
      {"amin", R"({"code":0,"message":""})", 1, ""},
      {"amin", R"({"code":3,"message":"taken"})", 0, ""},
      {"_amin", nullptr, 0, "/第一位不得为下划线"},
  };
  uiRegisterEx* screen = open(false, 0);
  ASSERT_NE(screen, nullptr);
  GUI* name = screen->GetCfgGui("KW_EDIT_REGISTER_NAME");
  ASSERT_NE(name, nullptr);
  for (const Row& row : rows) {
    control("/_reset", "");
    if (row.answer) script("/register", row.answer);
    type(screen, "KW_EDIT_REGISTER_NAME", row.name);
    // Taking the focus shows the hint and hides the mark of the previous row, so the mark seen
    // later belongs to this name.
    name->SetFocus();
    frame();
    EXPECT_TRUE(shown(screen, "KW_GUI_REGISTER_NAME_HINT")) << row.name;
    EXPECT_FALSE(shown(screen, "KW_REGISTER_NAME_ENABLE")) << row.name;
    // Moving the focus to the screen takes it from the edit, which is what starts the check; no
    // button is pressed.
    screen->SetFocus();
    frame();
    EXPECT_FALSE(shown(screen, "KW_GUI_REGISTER_NAME_HINT")) << row.name;
    settle();
    const Json::Value check = lastRequestTo("/register");
    EXPECT_EQ(check.isNull(), row.answer == nullptr) << row.name;
    if (row.answer) {
      EXPECT_THAT(member(check, "register_info"), HasSubstr("\"userid\":\"amin\""));
    }
    EXPECT_TRUE(shown(screen, "KW_REGISTER_NAME_ENABLE")) << row.name;
    EXPECT_EQ(frameOf(screen, "KW_REGISTER_NAME_ENABLE"), row.frame) << row.name;
    EXPECT_FALSE(shown(screen, "KW_LOADING_BACK")) << row.name;
    EXPECT_EQ(box(screen), row.box) << row.name;
  }
}

// Walks through an empty nickname, a refused one and an accepted one on the same screen. The first
// two send nothing. The accepted one goes out with sex 0 for the woman's button, and the answer
// "5" moves the flow to STEP_FILLED_UP and changes the scene.
TEST_F(RegisterTest, TheFillUpSendsTheNicknameAndReturnsToTheLobby) {
  script("/srvcenter/fill.php", "5");
  lobby().setDefAreaID("1");
  lobby().setUserName("plmr7");
  uiRegisterEx* screen = open(true, 3);
  ASSERT_NE(screen, nullptr);
  click(screen, "KW_BTN_FILLUP_OK");
  EXPECT_TRUE(paths().empty()) << "an empty nickname is not sent";
  type(screen, "KW_EDIT_FILLUP_NAME", "#阿明");
  click(screen, "KW_BTN_FILLUP_OK");
  EXPECT_EQ(box(screen), "/第一位不得为井号");
  type(screen, "KW_EDIT_FILLUP_NAME", "阿明");
  setCheck(screen, "KW_BTN_FILLUP_WOMAN", 1);
  click(screen, "KW_BTN_FILLUP_OK");
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  settle();
  const Json::Value fill = lastRequestTo("/srvcenter/fill.php");
  EXPECT_EQ(member(fill, "name"), "阿明");
  EXPECT_EQ(member(fill, "sex"), "0");
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_FILLED_UP);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

}  // namespace
