// The share bridge and the logins through other firms' accounts: what the
// Android side is asked, and where the SDKs' answers go.

#include "app/sdk/IShareListener.h"
#include "app/sdk/IThrid_360.h"
#include "app/sdk/IThrid_Open.h"
#include "app/sdk/IUmengSDKInvoke.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "tests/app/WebPeerFixture.h"

#include <gmock/gmock.h>

#include <functional>

// Drives the share and third-party login bridge from both ends. Outgoing calls go through the
// static functions of IYRSDKInvoke, IUmengSDKInvoke, IThrid_360 and IThrid_Open, and are checked
// as text in EmbeddedJvm's call log. Incoming answers are made by calling the exported JNI
// functions directly, as the Java side would; share results end at the screen given to SetScene,
// login results go through a web request to the scripted peer and then to the lobby behind
// g_lpLobby. The screen pointer and g_lpLobby are global, so the fixture sets them for each test
// and clears them after it.
extern "C" jint Java_com_qx_sysfunc_SysFunc_nativeInitYRSDK(JNIEnv*, jclass);
extern "C" void Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(JNIEnv*, jclass, jint, jint);
extern "C" void Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(JNIEnv*, jclass, jint);
extern "C" void Java_com_qx_sysfunc_SysFunc_do360SdkLoginGame(JNIEnv*, jclass, jstring, jstring);
extern "C" void Java_com_qx_sysfunc_SysFunc_doOpenSDKLoginGame(JNIEnv*, jclass, jstring, jstring);

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Flattens each callback into one string, so that a test can compare names, arguments and order in
// a single vector comparison.
class RecordingShareScreen : public IShareListener {
 public:
  std::vector<std::string> calls;
  void YRShareBack(bool ok, const char* text) override {
    calls.push_back(std::string("YRShareBack(") + (ok ? "true" : "false") + "," + text + ")");
  }
  void ShowShareTextWin(const char* text) override { calls.push_back(std::string("ShowShareTextWin(") + text + ")"); }
  void ShowSharePictureWin(const char* text, const char* icon) override {
    calls.push_back(std::string("ShowSharePictureWin(") + text + "," + icon + ")");
  }
  void ShowYRSDKErrorBack(const char* text) override {
    calls.push_back(std::string("ShowYRSDKErrorBack(") + text + ")");
  }
};

class ShareLoginFixture : public WebPeerFixture {
 protected:
  void SetUp() override {
    WebPeerFixture::SetUp();
    IYRSDKInvoke::SetScene(&shareScreen);
    g_lpLobby = &lobbyClient;
    // Comes last, so that Android calls made during the set-up do not show up in a test's log.
    EmbeddedJvm::clearCalls();
  }

  // The screen and the lobby are members of the fixture and die with it; without these resets the
  // global pointers would dangle into the next test.
  void TearDown() override {
    IYRSDKInvoke::SetScene(nullptr);
    g_lpLobby = nullptr;
    WebPeerFixture::TearDown();
  }

  static JNIEnv* env() { return EmbeddedJvm::env(); }

  RecordingShareScreen shareScreen;
  RecordingLobby lobbyClient;
};

TEST_F(ShareLoginFixture, InitAnswersTheProductOfTheKeyword) {
  struct Case {
    const char* keyword;
    int answer;
  };
  // The number that ends the keyword is the expected answer: "Quillon2" gives 2, while "Quillon"
  // has no number and gives -1.
  for (const Case& c : {Case{"Quillon2", 2}, Case{"Quillon", -1}, Case{"", -1}}) {
    game().setConfigText(GameConfigText::Keyword, c.keyword);
    EXPECT_EQ(Java_com_qx_sysfunc_SysFunc_nativeInitYRSDK(env(), nullptr), c.answer) << c.keyword;
  }
}

TEST_F(ShareLoginFixture, SharesReachTheAndroidSideWithTheRememberedFlagAndIcon) {
  struct Case {
    const char* what;
    std::function<void()> share;
    std::string call;
  };
  // Picture names are expected as this directory followed directly by the name, with no separator
  // added between them.
  const std::string writable = engine::Files::instance().getWritableDirectory();
  const Case cases[] = {
      {"a text", [] { IYRSDKInvoke::SharePartyYRSDK_Text("hi", true); }, "sharePartyYRSDK(0, hi, , true)"},
      {"a local picture", [] { IYRSDKInvoke::SharePartyYRSDK_LocalPicture("hi", "p.png", false); },
       "sharePartyYRSDK(2, hi, " + writable + "p.png, false)"},
      {"the text window's send",
       [] {
         // The flag is given only when the window opens and the send passes only the text, so the
         // true in the expected call must have been remembered from here.
         IYRSDKInvoke::ShowShareTextWin("t", true);
         IYRSDKInvoke::SharePartyYRSDK_TextWin("sent");
       },
       "sharePartyYRSDK(0, sent, , true)"},
      {"the picture window's send",
       [] {
         // Both the icon and the flag come from the opening call; the window's own text "t" must
         // give way to "sent" in the Android call.
         IYRSDKInvoke::ShowSharePictureWin("t", "icon.png", false);
         IYRSDKInvoke::SharePartyYRSDK_PictureWin("sent");
       },
       "sharePartyYRSDK(2, sent, " + writable + "icon.png, false)"},
      {"Umeng", [] { IUmengSDKInvoke::SharePartyUmengSDK(); }, "sharePartyUmengSDK()"},
      {"Yarrow's login token", [] { IYRSDKInvoke::GetTokenShowYRLogin(); }, "getTokenShowYRLogin()"},
      {"friends", [] { IYRSDKInvoke::CommendFriendsYRSDK(true); }, "commendFriendsYRSDK(true)"},
      {"Yarrow's download", [] { IYRSDKInvoke::DownLoadYR(); }, "downLoadYR()"},
      {"360 login", [] { IThrid_360::Login(); }, "do360SdkLogin()"},
      {"OPPO login", [] { IThrid_Open::Login(); }, "doOPPOSdkLogin()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The match below looks for a substring, so a call left over from an earlier case could
    // otherwise satisfy it.
    EmbeddedJvm::clearCalls();
    c.share();
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(c.call));
  }
  // The screen's list is not cleared between the cases, so this covers the whole table: the two
  // windows reached the screen and no other case did. Nothing here calls EmbeddedJvm::drain(),
  // which the desktop share's error answer is paired with in a later test.
  EXPECT_EQ(shareScreen.calls, (std::vector<std::string>{"ShowShareTextWin(t)", "ShowSharePictureWin(t,icon.png)"}));
}

// The first window stores false while a screen is set. The second asks for true without a screen
// and must leave that false alone, which the send then reveals; the send itself still reaches
// Android without a screen.
TEST_F(ShareLoginFixture, WindowsWithoutAScreenRememberNothing) {
  IYRSDKInvoke::ShowShareTextWin("t", false);
  IYRSDKInvoke::SetScene(nullptr);
  IYRSDKInvoke::ShowShareTextWin("t", true);
  IYRSDKInvoke::SharePartyYRSDK_TextWin("x");
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("sharePartyYRSDK(0, x, , false)"));
}

// In shareBackYRSDK the first number is the result (1 shared, 0 not) and the second tells a share
// (0) from a token request (1), whose answers the screen must not see. In errorBackYRSDK the codes
// 0, 1 and 2 have their own texts; an unlisted one such as 5 still calls the screen, with an empty
// text.
TEST_F(ShareLoginFixture, SdkAnswersReachTheScreen) {
  struct Case {
    const char* what;
    std::function<void()> answer;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"shared", [] { Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(env(), nullptr, 1, 0); },
       {"YRShareBack(true,分享成功！)"}},
      {"not shared", [] { Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(env(), nullptr, 0, 0); },
       {"YRShareBack(false,分享失败！)"}},
      {"a token's answer", [] { Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(env(), nullptr, 1, 1); }, {}},
      {"a token's failure", [] { Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(env(), nullptr, 0, 1); }, {}},
      {"not installed", [] { Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(env(), nullptr, 0); },
       {"ShowYRSDKErrorBack(Yarrow未安装！分享失败！)"}},
      {"too old", [] { Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(env(), nullptr, 1); },
       {"ShowYRSDKErrorBack(Yarrow版本过低！分享失败！)"}},
      {"not logged in", [] { Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(env(), nullptr, 2); },
       {"ShowYRSDKErrorBack(Yarrow未登陆！分享失败！)"}},
      {"another error", [] { Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(env(), nullptr, 5); },
       {"ShowYRSDKErrorBack()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shareScreen.calls.clear();
    c.answer();
    // Compares the whole list, so the empty lists of the token cases assert that no callback came
    // at all.
    EXPECT_EQ(shareScreen.calls, c.calls);
  }
  IYRSDKInvoke::SetScene(nullptr);
  // Drops what the last case recorded, so that an empty list afterwards proves the detached screen
  // got nothing.
  shareScreen.calls.clear();
  Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(env(), nullptr, 1, 0);
  Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(env(), nullptr, 0);
  EXPECT_TRUE(shareScreen.calls.empty()) << "no screen, no answer";
}

// Here the answer is not injected by the test: the share call itself leads to the "not installed"
// error, expected once drain() has run.
TEST_F(ShareLoginFixture, TheDesktopShareAnswersAsAnAbsentSdk) {
  IYRSDKInvoke::SharePartyYRSDK_Text("hi", false);
  EmbeddedJvm::drain();
  EXPECT_EQ(shareScreen.calls, (std::vector<std::string>{"ShowYRSDKErrorBack(Yarrow未安装！分享失败！)"}));
}

TEST_F(ShareLoginFixture, SdkLoginsBecomeLobbyLogins) {
  // The areaid "1" becomes the account kind, the last part of the expected "U/P/1".
  constexpr const char* LOGIN_ANSWER = R"({"code":0,"data":{"userid":"U","password":"P","areaid":"1"},"message":"hi"})";
  struct Case {
    const char* what;
    std::function<void(jstring, jstring)> answer;
    const char* first;
    const char* second;
    std::string decoded;  // in what the peer decodes; empty: nothing sent
    const char* login;    // the lobby's login: name/password/account kind (by the answer's area)
  };
  const Case cases[] = {
      {"360", [](jstring a, jstring b) { Java_com_qx_sysfunc_SysFunc_do360SdkLoginGame(env(), nullptr, a, b); },
       "code-1", "unused", R"("other":{"code":"code-1","type":360})", "U/P/1"},
      {"OPPO", [](jstring a, jstring b) { Java_com_qx_sysfunc_SysFunc_doOpenSDKLoginGame(env(), nullptr, a, b); },
       "oauth_token=T1&oauth_token_secret=S1", "uid", R"("other":{"id":"uid","token":"T1","tokenSecret":"S1","type":"oppo"})",
       "U/P/1"},
      {"OPPO with a malformed token",
       [](jstring a, jstring b) { Java_com_qx_sysfunc_SysFunc_doOpenSDKLoginGame(env(), nullptr, a, b); },
       "token-only", "uid", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with a clean peer, so that the request count below covers this case alone.
    control("/_reset", "");
    // Both paths get the same answer, so the table need not say which of them a login asks.
    script("/", LOGIN_ANSWER);
    script("/index.php", LOGIN_ANSWER);
    lobbyClient.logins.clear();
    c.answer(EmbeddedJvm::text(c.first), EmbeddedJvm::text(c.second));
    // The lobby login is made from the web answer, so it can be checked only after the request has
    // finished and its answer has been delivered.
    deliver();
    const Json::Value seen = requests();
    // "token-only" holds no oauth_token pair, so the login must stop before any request is sent;
    // there is then no seen[0] to inspect.
    if (c.decoded.empty()) {
      EXPECT_EQ(seen.size(), 0u);
      EXPECT_TRUE(lobbyClient.logins.empty());
      continue;
    }
    // Fatal on purpose: the lines below read seen[0], and a second request would mean the login
    // was sent twice.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["check"].asString(), "ok");
    EXPECT_THAT(seen[0]["decoded"]["json"].asString(), HasSubstr(c.decoded));
    EXPECT_EQ(lobbyClient.logins, std::vector<std::string>{c.login});
  }
}

}  // namespace
