// The main lobby's guest button against the scripted web services: the
// quick registration's request reaches the account service signed, each of
// its answers gives the screen's panel or box, and the account it hands out
// serves the next guest logins without asking the service again.
#include "tests/lobby/ChildClick.h"

#include "tests/lobby/MainWebPeer.h"

#include "lobby/entry/AccountSeal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kGuestAnswer =
    R"({"code":%d,"message":"账号已满","data":{"send_sr":0,"send_jf":500,"last_sr":7,"last_jf":9,)"
    R"("account":{"pt_userid":"guest07","pt_pwd":"k-secret","yk_numid":"5"}}})";

class MainQuickRegPeerTest : public WebPeerLoginTest {
 protected:
  void SetUp() override {
    WebPeerLoginTest::SetUp();
    GameDataCache& game = *GameDataCache::sharedCache();
    game.setConfigText(GameConfigText::QuickRegisterUrl, MainWebPeer::Url("/?c=%s&a=%s&datatype=json"));
    game.setConfigText(GameConfigText::ChannelType, "10050");
    EmbeddedJvm::script("GetInfoFormJava:2", "1.0.0");
    SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", 101);
    for (const char* key : {"KW_DATA_CUR_TYPE", "KW_DATA_CUR_NAME", "KW_DATA_QUICK_REG_NAME", "KW_DATA_QUICK_REG_KEY"})
      SysFunc::RemoveData(key);
    CFlowStep::sharedFlowStep()->InitDataUser();
  }
  // The account service's answer, however the request is addressed.
  static void Answer(const std::string& body, int status = 200) {
    for (const char* path : {"/", "/index.php"}) MainWebPeer::Answer(path, body, status);
  }

  // The guest button touched, and the service's answer delivered.
  static void TouchGuest(LoginMain& main) {
    ClickChild(main, "KW_BTN_LOGIN_ANONYMITY");
    MainWebPeer::Deliver();
  }

  static std::string Stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "<none>";
  }
  static bool Shown(LoginMain& main, const char* key) {
    GUI* widget = main.GetCfgGui(key);
    return widget && widget->IsRender();
  }
  static std::string QuickKey() {
    std::string key;
    return AccountSeal::Load("KW_DATA_QUICK_REG_KEY", key) ? key : "";
  }

};

TEST_F(MainQuickRegPeerTest, EachAnswerOfTheServiceGivesThePanelOrABox) {
  struct Row {
    int code;  // -1: the service drops the request
    bool allocated;
    const char* box;  // in the screen's boxes, else the platform's; null: none
  };
  const Row rows[] = {
      {0, true, nullptr},
      {1, true, nullptr},
      {2, true, nullptr},
      {5, false, "快速注册/转正错误|账号已满"},
      {-1, false, "SysMessageBox(异常, 无法向服务器请求快速注册,请检查你的网络是否连接。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    MainWebPeer::Reset();
    SysFunc::RemoveData("KW_DATA_QUICK_REG_NAME");
    SysFunc::RemoveData("KW_DATA_QUICK_REG_KEY");
    advance(100000);
    char body[512];
    std::snprintf(body, sizeof body, kGuestAnswer, row.code);
    Answer(row.code < 0 ? "" : body, row.code < 0 ? 0 : 200);
    EmbeddedJvm::clearCalls();
    LoginMain* main = runLogin();
    TouchGuest(*main);
    const Json::Value seen = MainWebPeer::Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["query"]["a"].asString(), "topt");
    EXPECT_EQ(seen[0]["check"].asString(), "ok");
    EXPECT_THAT(lobby.calls, IsEmpty());
    EXPECT_EQ(Shown(*main, "KW_GUI_LOGIN_BACK"), row.allocated);
    // A request that failed leaves the screen unanswered: its wait ends
    // by its own time.
    EXPECT_EQ(Shown(*main, "KW_LOADING_BACK"), row.code < 0);
    advance(8000);
    frames(2);
    EXPECT_FALSE(Shown(*main, "KW_LOADING_BACK"));
    if (row.allocated) {
      EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), "guest07");
      EXPECT_EQ(Stored("KW_DATA_QUICK_REG_KEY").rfind("v1:", 0), 0u);
      EXPECT_EQ(QuickKey(), "k-secret");
      EXPECT_EQ(LoginMain::WidgetText(main->GetCfgGui("KW_EDIT_USERNAME")), "guest07");
    } else {
      EXPECT_EQ(Stored("KW_DATA_QUICK_REG_NAME"), "<none>");
    }
    if (row.box && row.code >= 0) {
      EXPECT_THAT(main->boxes, ElementsAre(row.box));
    } else if (row.box) {
      EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(row.box));
    } else {
      EXPECT_THAT(main->boxes, IsEmpty());
    }
  }
}

TEST_F(MainQuickRegPeerTest, TheNextGuestLoginUsesTheStoredAccountAndAsksTheServiceNothing) {
  char body[512];
  std::snprintf(body, sizeof body, kGuestAnswer, 0);
  Answer(body);
  TouchGuest(*runLogin());
  ASSERT_EQ(MainWebPeer::Requests().size(), 1u);
  MainWebPeer::Reset();
  advance(100000);
  LoginMain* main = runLogin();
  TouchGuest(*main);
  EXPECT_THAT(lobby.calls, ElementsAre("Login guest07 k-secret 101"));
  EXPECT_TRUE(Shown(*main, "KW_LOADING_BACK"));
  EXPECT_EQ(MainWebPeer::Requests().size(), 0u);
}

}  // namespace
