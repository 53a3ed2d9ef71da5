// The main lobby's account answers over both scripted peers: after a
// login at the relay, the relay grants or refuses the temporary session a
// request asks for; the web services then see the daily sign-in or the
// charge that needed it, or the screen shows why nothing was sent. The
// relay's game list drives the update check that follows the login.
#include "tests/lobby/ChildClick.h"
#include "tests/lobby/MainRelayGameList.h"
#include "tests/lobby/MainWebPeer.h"

#include "app/start/IDefend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class SessionDefend final : public IDefend {
 public:
  std::vector<bool> answers;
  void OnRespTempSession(bool ok) override { answers.push_back(ok); }
};

class MainSessionPeerTest : public WebPeerLoginTest {
 protected:
  void SetUp() override {
    WebPeerLoginTest::SetUp();
    IDefend::Install(&defend);
  }
  void TearDown() override {
    IDefend::Install(nullptr);
    GameDataCache::sharedCache()->setSessionPurpose(0);
    WebPeerLoginTest::TearDown();
  }

  // The login and game list at the relay, then its answer to the session
  // request (flag 0: granted).
  Json::Value Script(int flag) const {
    Json::Value script = RelayGameListScript(data.path());
    Json::Value& steps = script["sessions"][0];
    Json::Value ask;
    ask["expect"] = 12007;
    ask["within"] = 20;
    ask["fields"]["numericId"] = 90017;
    ask["fields"]["userId"] = "alice01";
    steps.append(ask);
    Json::Value answer;
    answer["send"] = 12008;
    answer["fields"]["flag"] = flag;
    answer["fields"]["session"] = "00112233445566778899aabbccddeeff";
    steps.append(answer);
    return script;
  }

  // The charge's product and order, addressed to the peer.
  static void PrepareCharge() {
    GameDataCache& game = *GameDataCache::sharedCache();
    game.setConfigText(GameConfigText::ProductsListUrl, MainWebPeer::Url("/store?s=1"));
    game.setConfigText(GameConfigText::ProductsKey, "SK1");
    game.setPayingProductKey("prop6");
    game.setPayOrderID("ORD1");
    game.setReceiptData("R");
    ProductInfoX product;
    product.id = "7";
    product.name = "豆";
    product.price = 6.0;
    product.propId = "prop6";
    game.setProductsVector({product});
  }

  // The screen made, logged in at the relay; the web requests and boxes
  // of the login's steps forgotten.
  LoginMain* LoggedIn() {
    LoginMain* main = runLogin();
    g_lpLobby->Login("alice", "secret", 0);
    EXPECT_TRUE(RelayRun::Until([] { frame(); }, [main] { return !main->answers.empty(); },
                                std::chrono::seconds(20)));
    EXPECT_THAT(main->answers, ElementsAre(0));
    // Where the login flow rests once the player's information is in.
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_USER_INFO);
    MainWebPeer::Deliver();
    MainWebPeer::Reset();
    main->boxes.clear();
    return main;
  }

  SessionDefend defend;
};

TEST_F(MainSessionPeerTest, TheRelaysSessionLetsTheWebServicesSeeTheRequestThatNeededIt) {
  struct Row {
    const char* what;
    int purpose;  // 1: the sign-in button; 3: a charge; 6: the play-time service
    int flag;     // the relay's answer
    const char* path;  // what the web services see; null: nothing
    const char* box;   // null: none
  };
  const Row rows[] = {
      {"the sign-in, granted", 1, 0, "/signin", nullptr},
      {"the sign-in, refused", 1, 1, nullptr, "访问失败|获取SessionID错误,可能导致活动、签到、充值不正常!"},
      {"a charge, granted", 3, 0, "/store", nullptr},
      {"a charge, refused", 3, 1, nullptr, "充值失败|获取SessionID错误,如果您已付款,请联系客服补发分值!"},
      {"the play-time service, granted", 6, 0, nullptr, nullptr},
      {"the play-time service, refused", 6, 1, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RelayRun relay;
    ASSERT_TRUE(relay.start(Script(row.flag)));
    ConfigureRelayGame();
    GameDataCache::sharedCache()->setConfigText(GameConfigText::SigninUrl, MainWebPeer::Url("/signin?g=%s"));
    MainWebPeer::Answer("/signin", R"({"code":0,"message":"m","data":{"today_sign":true,"times":1}})");
    MainWebPeer::Answer("/store", R"({"error":0,"msg":"","data":{"depDesType":"8","depValue":"600"}})");
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    defend.answers.clear();
    LoginMain* main = LoggedIn();
    if (row.purpose == 1) {
      ClickChild(*main, "KW_BTN_SIGNIN");
    } else {
      if (row.purpose == 3) PrepareCharge();
      GameDataCache::sharedCache()->setSessionPurpose(row.purpose);
      ASSERT_TRUE(CFlowStep::sharedFlowStep()->LoadTempSession());
    }
    ASSERT_TRUE(RelayRun::Until([] { frame(); },
                                [] { return GameDataCache::sharedCache()->getSessionPurpose() == 0; },
                                std::chrono::seconds(20)));
    MainWebPeer::Deliver();
    const Json::Value seen = MainWebPeer::Requests();
    if (row.path) {
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0]["path"].asString(), row.path);
    } else {
      EXPECT_EQ(seen.size(), 0u);
    }
    if (row.purpose == 3 && row.path) {
      EXPECT_EQ(seen[0]["form"]["method"].asString(), "NewCharge");
      EXPECT_EQ(seen[0]["check"].asString(), "ok");
    }
    if (row.purpose == 1 && row.path) {
      EXPECT_EQ(seen[0]["query"]["g"].asString(), "1001");
      EXPECT_EQ(seen[0]["form"]["numid"].asString(), "90017");
      EXPECT_EQ(seen[0]["form"]["userid"].asString(), "alice01");
    }
    if (row.box) {
      EXPECT_THAT(main->boxes, ElementsAre(row.box));
    } else {
      EXPECT_THAT(main->boxes, IsEmpty());
    }
    if (row.purpose == 6) {
      EXPECT_THAT(defend.answers, ElementsAre(row.flag == 0));
    } else {
      EXPECT_THAT(defend.answers, IsEmpty());
    }
    EXPECT_THAT(relay.stop(), IsEmpty());
  }
}

TEST_F(MainSessionPeerTest, BeforeTheFirstLinkTheSignInButtonOpensTheLoginPanelAndAsksNoOne) {
  LobbyDataCache::sharedCache()->setSrsState(-2);
  LoginMain* main = runLogin();
  ClickChild(*main, "KW_BTN_SIGNIN");
  MainWebPeer::Deliver();
  GUI* panel = main->GetCfgGui("KW_GUI_LOGIN_BACK");
  EXPECT_TRUE(panel && panel->IsRender());
  EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), 0);
  EXPECT_THAT(lobby.calls, IsEmpty());
  EXPECT_EQ(MainWebPeer::Requests().size(), 0u);
}

TEST_F(MainSessionPeerTest, TheRelaysGameListDrivesTheUpdateCheckAfterTheLogin) {
  struct Row {
    const char* fixture;
    bool offered;
  };
  for (const Row row : {Row{"RelayGameListUpdate.xml", true}, Row{"RelayGameListSameVersion.xml", false}}) {
    SCOPED_TRACE(row.fixture);
    RelayRun relay;
    ASSERT_TRUE(relay.start(RelayGameListScript(data.path(), row.fixture)));
    ConfigureRelayGame();
    SysFunc::SaveStringData("KW_DATA_APKNAME", "mahjong1.apk");
    EmbeddedJvm::clearCalls();
    LoginMain* main = runLogin();
    g_lpLobby->Login("alice", "secret", 0);
    ASSERT_TRUE(RelayRun::Until([] { frame(); }, [main] { return !main->answers.empty(); },
                                std::chrono::seconds(20)));
    EXPECT_THAT(main->answers, ElementsAre(0));
    GUI* box = main->GetCfgGui("HintMessageBox");
    EXPECT_EQ(box && box->IsRender(), row.offered);
    std::string stored;
    EXPECT_TRUE(SysFunc::LoadStringData("KW_DATA_APKNAME", stored));
    if (row.offered) {
      // Mode 2: now or later.
      EXPECT_TRUE(main->GetCfgGui("KW_Hint_MESSAGE_BOX_OK_2")->IsRender());
      EXPECT_TRUE(main->GetCfgGui("KW_Hint_MESSAGE_BOX_CANCEL_2")->IsRender());
      EXPECT_EQ(main->m_strUpdateURL, "http://127.0.0.1:1/10050/mj.apk");
      EXPECT_EQ(stored, "mahjong2.apk");
      EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("DeleteUpdateAPK")));
    } else {
      // Not due: the package an earlier offer named goes.
      EXPECT_EQ(stored, "mahjong1.apk");
      EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("DeleteUpdateAPK(mahjong1.apk"));
    }
    EXPECT_THAT(relay.stop(), IsEmpty());
  }
}

}  // namespace
