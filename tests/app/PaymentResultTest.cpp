// The Android side's two payment calls: the choice of payment interface at
// start and the result of a payment, with the requests they lead to.

#include "app/sdk/IStoreInvoke.h"
#include "app/sdk/PayCodes.h"
#include "tests/app/StoreFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>

// Calls the two payment entry points of the Android side directly, as plain C functions with the
// embedded JVM's environment, and watches what comes out: the chosen payment interface, the
// requests that reach the scripted peer, the calls on the store screen, the lobby's session count
// and the log. The fixture shares one game cache with the code under test, so each table row first
// writes the flags and texts that decide its path. Requests are seen only after deliver(), which
// is why it stands between a call and the checks on what was sent.
extern "C" jint Java_com_qx_sysfunc_SysFunc_nativeInitPaySDK(JNIEnv*, jclass, jint);
extern "C" void Java_com_qx_sysfunc_SysFunc_onPayResult(JNIEnv*, jclass, jint);

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class PaymentResultFixture : public StoreFixture {
 protected:
  // The base class goes first because the cache and the JVM are used right after it. Clearing the
  // recorded calls last keeps those of the set-up out of the tests' checks.
  void SetUp() override {
    StoreFixture::SetUp();
    game().setHasSecondSdk(false);
    game().setConfigText(GameConfigText::AndroidSdkId, "");
    EmbeddedJvm::clearCalls();
    g_lpLobby = &lobbyClient;
  }

  // The global lobby pointer refers to a member of this fixture, so it is dropped before the
  // fixture goes away.
  void TearDown() override {
    g_lpLobby = nullptr;
    StoreFixture::TearDown();
  }

  static int initPay(int operatorCode) {
    return Java_com_qx_sysfunc_SysFunc_nativeInitPaySDK(EmbeddedJvm::env(), nullptr, operatorCode);
  }

  // Gives the form field "method" of each request in order of arrival. A request without that
  // field counts as an empty string, so it still shows up in comparisons.
  static std::vector<std::string> methods() {
    std::vector<std::string> out;
    for (const Json::Value& request : requests()) out.push_back(request["form"]["method"].asString());
    return out;
  }

  RecordingLobby lobbyClient;
};

TEST_F(PaymentResultFixture, PaymentInterfaceFollowsOperatorKitsAndChannel) {
  struct Case {
    int operatorCode;
    const char* sdks;
    const char* channel;
    int type;
    bool second;
  };
  // The operator code first looks for its own kit in the list: 46001 takes kit 2, 46000 and 46002
  // take 3, 46003 takes 4, in whatever position it stands. A 1 beside it then sets the second-kit
  // flag, so "2,1" with 46001 gives true and "2" alone false. Without a matching kit the channel
  // can decide, and PAY_TYPE_IAPP is the fallback, as for 46003 with "2,1".
  const Case cases[] = {
      {46001, "2,1", "", PAY_TYPE_WO_STORE, true},
      {46001, "1,2", "", PAY_TYPE_WO_STORE, true},
      {46001, "2", "", PAY_TYPE_WO_STORE, false},
      {46000, "3,1", "", PAY_TYPE_MOBILE_MM, true},
      {46002, "3", "", PAY_TYPE_MOBILE_MM, false},
      {46003, "4,1", "", PAY_TYPE_TELECOM_GAME, true},
      {46000, "1", "", PAY_TYPE_IAPP, false},
      {46000, "1", "10029", PAY_TYPE_WO_STORE, false},
      {46003, "2,1", "", PAY_TYPE_IAPP, false},
      {46001, "", "60001", PAY_TYPE_NONE, false},
      {12345, "5,1", "", PAY_TYPE_ZJ_TELECOM, false},
      {12345, "", "70015", PAY_TYPE_ALI, false},
      {12345, "", "99999", PAY_TYPE_IAPP, false},
      {0, "", "", PAY_TYPE_IAPP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.operatorCode) + " [" + c.sdks + "] " + c.channel);
    // The flag may still be true from the row before, so it is put back before the choice is made.
    game().setHasSecondSdk(false);
    game().setConfigText(GameConfigText::AndroidSdkId, c.sdks);
    game().setConfigText(GameConfigText::ChannelType, c.channel);
    LogCapture log;
    EXPECT_EQ(initPay(c.operatorCode), c.type);
    EXPECT_EQ(game().getPayInterfaceType(), c.type);
    EXPECT_EQ(game().getHasSecondSdk(), c.second);
    if (*c.channel) {
      EXPECT_THAT(log.texts(), Contains("The ChannelID is " + std::string(c.channel)));
    } else {
      EXPECT_THAT(log.texts(), Not(Contains(HasSubstr("The ChannelID"))));
    }
  }
}

// Showing a product is enough to cause traffic here, no purchase is started. The checks ask for a
// SubmitLog and for at least two requests in all.
TEST_F(PaymentResultFixture, AliChannelAsksForTheAlipaySettingsWhenAProductShows) {
  game().setConfigText(GameConfigText::ChannelType, PAY_CHANNEL_ALI);
  ASSERT_EQ(initPay(12345), PAY_TYPE_ALI);
  IStoreInvoke::PayProduct(PAY_STEP_SHOW, "prop6");
  deliver();
  EXPECT_THAT(methods(), Contains("SubmitLog"));
  EXPECT_GE(requests().size(), 2u);
}

TEST_F(PaymentResultFixture, PayResultReachesScreenLobbyAndSecondKit) {
  struct Case {
    const char* what;
    int ok;
    bool hasSecond;
    bool inSecond;
    std::string screen;                // what the screen hears
    std::vector<std::string> methods;  // what reaches the peer
    int sessions;
    bool inSecondAfter;
    const char* log;
    bool toast;
  };
  // Being in the second kit ends with either result. Only a failure in the first kit with a second
  // one at hand leads on: the screen hears nothing, a new product list is requested and the
  // in-second flag goes up.
  const Case cases[] = {
      {"paid", 1, false, false, "OnReqTransaction(1)", {}, 1, false, "onPayResult_Success", false},
      {"paid through the second kit", 1, true, true, "OnReqTransaction(1)", {}, 1, false,
       "isNowInNextPaySDK is true && set false with success", false},
      {"failed in the second kit", 0, true, true, "OnReqTransaction(2)", {"DelLog"}, 0, false,
       "isNowInNextPaySDK is true && set false with fail", false},
      {"failed, a second kit takes over", 0, true, false, "", {"NewProplist"}, 0, true, "isExistNextPaySDK true ",
       true},
      {"failed without a second kit", 0, false, false, "OnReqTransaction(2)", {"DelLog"}, 0, false,
       "isExistNextPaySDK false ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    control("/_reset", "");
    EmbeddedJvm::clearCalls();
    screen.calls.clear();
    lobbyClient.sessions = 0;
    // Purpose, receipt and order are filled in again for each row, so that a receipt emptied by an
    // earlier paid row cannot pass for a result of this one.
    game().setSessionPurpose(0);
    game().setReceiptData("R");
    game().setPayOrderID("ORD1");
    game().setHasSecondSdk(c.hasSecond);
    game().setInSecondSdk(c.inSecond);
    LogCapture log;
    Java_com_qx_sysfunc_SysFunc_onPayResult(EmbeddedJvm::env(), nullptr, c.ok);
    // A new product list goes on into a new purchase: let it run out.
    for (int i = 0; i < 3; ++i) deliver();
    const std::vector<std::string> sent = methods();
    // Compares only the beginning of what was sent, since the takeover row goes on with further
    // requests. The min() keeps the range valid when fewer requests arrived than expected.
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + std::min(sent.size(), c.methods.size())),
              c.methods);
    // For a row with no expected methods the left side is false, so this demands that nothing at
    // all was sent. The comparison above cannot see that, as it cuts the list to length zero.
    EXPECT_EQ(sent.size() >= c.methods.size() && !c.methods.empty(), !sent.empty()) << "nothing else before";
    EXPECT_EQ(screen.calls.empty() ? "" : screen.calls.front(), c.screen);
    if (c.screen != "OnReqTransaction(2)") {
      EXPECT_THAT(screen.calls, Not(Contains("OnReqTransaction(2)"))) << "the screen hears of no failure";
      EXPECT_THAT(sent, Not(Contains("DelLog")));
    }
    EXPECT_EQ(lobbyClient.sessions, c.sessions);
    if (c.sessions) {
      EXPECT_EQ(game().getSessionPurpose(), SESSION_PURPOSE_RECHARGE);
      EXPECT_EQ(game().getReceiptData(), "");
    }
    EXPECT_EQ(game().getInSecondSdk(), c.inSecondAfter);
    EXPECT_THAT(log.texts(), Contains(c.log));
    // The searched text stops before the closing bracket, so it matches whatever follows the
    // message. Comparing with c.toast also checks that the other rows show no such toast.
    EXPECT_EQ(EmbeddedJvm::calls().find("ShowToast(检测到支付失败，为您接入爱贝支付平台") != std::string::npos, c.toast)
        << EmbeddedJvm::calls();
  }
}

// Both results run before the checks, which works because nothing may come from either of them: no
// request and, even for a success, no session.
TEST_F(PaymentResultFixture, PayResultWithoutAStoreListenerIsIgnored) {
  IStoreInvoke::AttachListener(nullptr);
  for (const int ok : {0, 1}) {
    Java_com_qx_sysfunc_SysFunc_onPayResult(EmbeddedJvm::env(), nullptr, ok);
    deliver();
  }
  EXPECT_EQ(screen.joined(), "");
  EXPECT_EQ(requests().size(), 0u);
  EXPECT_EQ(lobbyClient.sessions, 0);
}

}  // namespace
