/*
 * Runs the account-service requests of HttpManager against a scripted web peer and checks both
 * ends of the exchange. The fixture fills the configuration and lobby caches that the requests
 * read; each table row then sends, delivers and compares what the peer received, what the screen
 * was told, which logins were recorded and which message box appeared. Answers take effect in
 * deliver(), so the effects are read after it. Two further tests replace a clock to pin down the
 * token and the short-message throttle.
 */
#include "app/http/QuickRegScheme.h"
#include "app/http/WebTextHelpers.h"
#include "GUI/Source/GuiHelpers.h"
#include "tests/app/WebPeerFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::HasSubstr;

// Gives the requests known inputs that return in the expected rows: area 1, game 1005, number 99,
// and brand 3, which the nickname form sends as areaid=3. The & in the session shows escaping: the
// form carries tmp%261, the signed JSON carries tmp&1.
class QuickRegisterFixture : public WebPeerFixture {
 protected:
  void SetUp() override {
    WebPeerFixture::SetUp();
    game().setConfigText(GameConfigText::QuickRegisterUrl, url("/?c=%s&a=%s&datatype=json"));
    game().setConfigText(GameConfigText::ChannelType, "60001");
    game().setConfigText(GameConfigText::ChannelName, "desk");
    lobby().setDefAreaID("1");
    lobby().setGameID("1005");
    lobby().setNumericID(99);
    lobby().setBrandID(3);
    lobby().setUserID("u-1");
    lobby().setTempSession("tmp&1");
    // The global points into this fixture object, so TearDown() has to clear it before lobbyClient
    // is destroyed.
    g_lpLobby = &lobbyClient;
  }
  void TearDown() override {
    WebPeerFixture::TearDown();
    g_lpLobby = nullptr;
  }
  RecordingLobby lobbyClient;
};

// One request of the account service: the call, what the peer decodes
// from the signed arguments (or the form), its answer, and the effects.
struct Row {
  const char* name;
  std::function<void()> setup;
  std::function<bool(HttpManager&)> send;
  // Expected return value of send; when false, the peer must have received nothing, and action,
  // secret and decoded go unread.
  bool sent;
  const char* action;  // the query's "a"
  const char* secret;  // the secret that signed it; empty: not signed
  // An unsigned request has no decoded JSON, so this is then looked up in the raw body. Empty
  // matches any text.
  std::string decoded;  // substring of the decoded JSON
  std::string answer;
  // 0 makes script() drop the connection, which tests the failure path without an HTTP status.
  int status;
  // Compared whole, as is logins, so an empty text means that no call may have come.
  std::string screenCalls;
  std::string logins;
  // Beginning of the message box text; empty leaves the boxes unchecked.
  std::string box;
};

class HttpQuickRegisterTest : public QuickRegisterFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(HttpQuickRegisterTest, SignsArgumentsAndPassesTheAnswerOn) {
  const Row& row = GetParam();
  if (row.setup) row.setup();
  // A row doesn't name its path, so both paths get the same answer.
  script("/", row.answer, row.status, row.status == 0);
  script("/index.php", row.answer, row.status, row.status == 0);
  EmbeddedJvm::clearCalls();
  EXPECT_EQ(row.send(http()), row.sent);
  deliver();
  const Json::Value seen = requests();
  if (!row.sent) {
    EXPECT_EQ(seen.size(), 0u);
  } else {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["method"].asString(), "POST");
    EXPECT_EQ(seen[0]["query"]["a"].asString(), row.action);
    if (*row.secret) {
      EXPECT_EQ(seen[0]["check"].asString(), "ok");
      EXPECT_EQ(seen[0]["decoded"]["secret"].asString(), row.secret);
      EXPECT_THAT(seen[0]["decoded"]["json"].asString(), HasSubstr(row.decoded));
    } else {
      EXPECT_THAT(seen[0]["body"].asString(), HasSubstr(row.decoded));
    }
  }
  EXPECT_EQ(screen.joined(), row.screenCalls);
  std::string logins;
  for (const std::string& login : lobbyClient.logins) logins += login;
  EXPECT_EQ(logins, row.logins);
  if (!row.box.empty()) {
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(" + row.box));
  }
}

constexpr const char* QUICK = "QuickRegisterSecret";
constexpr const char* INFO = "UserInfoSecret";
// areaid 1 here leads to the login U/P/1, while the Login360 row answers areaid 7 and expects
// V/Q/2.
constexpr const char* LOGIN_ANSWER = R"({"code":0,"data":{"userid":"U","password":"P","areaid":"1"},"message":"hi"})";

// Guest number 5 gives true in OnRespQuickRegister and 0 gives false; 500 and 7 come from send_jf
// and last_sr. The third-party logins that are sent end in OnRespReqThirdLogin() even when
// refused, empty or failed, but a login is recorded just for code 0 with an account in the data.
// Rows with sent false cover input rejected before sending, such as a null text, an empty nickname
// or number 0.
const Row ROWS[] = {
    {"GuestRegistration", nullptr, [](HttpManager& h) { return h.ObtainQuickRegister(); }, true, "topt", QUICK,
     R"("areaid":"1","channelId":"60001","channelName":"desk","gameid":1005,"imei":")",
     R"({"code":0,"message":"m","data":{"send_sr":0,"send_jf":500,"last_sr":7,"last_jf":9,)"
     R"("account":{"pt_userid":"u","pt_pwd":"p","yk_numid":"5"}}})",
     200, "OnRespQuickRegister(0,m,u,p,true,500,7)", "", ""},
    {"GuestRegistrationGuestNumberZero", nullptr, [](HttpManager& h) { return h.ObtainQuickRegister(); }, true,
     "topt", QUICK, R"("os":"android"})",
     R"({"code":1,"message":"m","data":{"account":{"yk_numid":"0"}}})", 200, "OnRespQuickRegister(1,m,,,false,0,0)",
     "", ""},
    {"GuestRegistrationFailed", nullptr, [](HttpManager& h) { return h.ObtainQuickRegister(); }, true, "topt", QUICK,
     "", "", 0, "", "", "异常, 无法向服务器请求快速注册,请检查你的网络是否连接。"},
    {"GuestRegistrationWrongAddress",
     [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, "http://127.0.0.1:1/?c=%s&a=%s"); },
     [](HttpManager& h) { return h.ObtainQuickRegister(); }, false, "", "", "", "", 200, "", "",
     "JSON错误，快速注册URL非法, Json配置文件的QUICK_REGISTER_URL值错误，请翻阅SVN-Trunk下4812号日志：c=reg应改为c=%s"},
    {"ShortMessage", nullptr, [](HttpManager& h) { return h.ObtainQuickRegisterSMG("u", "p&w 1", "138"); }, true,
     "send_msm", QUICK, "{\"gameid\":1005,\"mobile\":\"138\",\"password\":\"p&w 1\",\"userid\":\"u\"}\n",
     R"({"code":3,"message":"m"})", 200, "OnRespShoartMsg(3,m)", "", ""},
    {"ShortMessageNullText", nullptr, [](HttpManager& h) { return h.ObtainQuickRegisterSMG("u", nullptr, "1"); },
     false, "", "", "", "", 200, "", "", ""},
    {"ShortMessageFailed", nullptr, [](HttpManager& h) { return h.ObtainQuickRegisterSMG("u", "p", "1"); }, true,
     "send_msm", QUICK, "", "", 500, "", "", "异常, 无法向服务器请求发送短信,请重试。"},
    {"UserInfoOfTheLoggedInUser", nullptr, [](HttpManager& h) { return h.ObtainUserInfoEx(""); }, true, "get", INFO,
     "{\"areaid\":\"1\",\"numid\":\"99\"}\n",
     R"({"code":0,"message":"m","data":{"numid":"99","resideprovince":"P","residecity":"C"}})", 200,
     "OnRespUserInfoEx(0,m,99,P,C)", "", ""},
    {"UserInfoWithoutAddress", [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, ""); },
     [](HttpManager& h) { return h.ObtainUserInfoEx("5"); }, false, "", "", "", "", 200, "", "", ""},
    {"ModifyProvinceAndCity", nullptr, [](HttpManager& h) { return h.ObtainModifyUserInfoEx("广 东", "深&圳"); }, true,
     "update", INFO,
     "\"fields\":{\"residecity\":\"" + url_encode("深&圳") + "\",\"resideprovince\":\"" + url_encode("广 东") +
         "\"},\"numid\":\"99\",\"session\":\"tmp&1\"}\n",
     R"({"code":0,"message":"done"})", 200, "OnRespModifyUserInfoEx(0,done)", "", ""},
    {"ModifyNickname", nullptr, [](HttpManager& h) { return h.ObtainModifyUserInfo("张 三&=+%", 1); }, true,
     "modifyuser", "", "sessionid=tmp%261&userid=u-1&nickname=" + url_encode("张 三&=+%") + "&numid=99&areaid=3&gameid=1005&sex=1",
     R"({"code":0,"message":"ok"})", 200, "OnRespModifyUserInfo(0,ok)", "", ""},
    {"ModifyNicknameFailed", nullptr, [](HttpManager& h) { return h.ObtainModifyUserInfo("n", 1); }, true,
     "modifyuser", "", "", "", 0, "OnRespModifyUserInfo(100,连接游戏服务器失败，请稍后再试)", "", ""},
    {"ModifyNicknameEmpty", nullptr, [](HttpManager& h) { return h.ObtainModifyUserInfo("", 1); }, false, "", "", "",
     "", 200, "", "", ""},
    {"ModifyNicknameWithoutNumber", [] { LobbyDataCache::sharedCache()->setNumericID(0); },
     [](HttpManager& h) { return h.ObtainModifyUserInfo("n", 1); }, false, "", "", "", "", 200, "", "", ""},
    {"OtherFirmLogin", nullptr,
     [](HttpManager& h) { return h.ObtainOpenQuickAccount("oauth_token=T1&oauth_token_secret=S1", "uid"); }, true,
     "get_account", QUICK, R"("other":{"id":"uid","token":"T1","tokenSecret":"S1","type":"oppo"})", LOGIN_ANSWER,
     200, "OnRespReqThirdLogin()", "U/P/1", ""},
    {"OtherFirmLoginMalformedToken", nullptr,
     [](HttpManager& h) { return h.ObtainOpenQuickAccount("token-only", "uid"); }, false, "", "", "", "", 200, "", "",
     ""},
    {"OtherFirmLoginRefused", nullptr,
     [](HttpManager& h) { return h.ObtainOpenQuickAccount("a=1&b=2", "uid"); }, true, "get_account", QUICK, "",
     R"({"code":4,"data":{"userid":"U"}})", 200, "OnRespReqThirdLogin()", "", ""},
    {"Login360", nullptr, [](HttpManager& h) { return h.Obtain360QuickAccount("c&1"); }, true, "get_account", QUICK,
     R"("other":{"code":"c&1","type":360})",
     R"({"code":0,"data":{"userid":"V","password":"Q","areaid":"7"}})", 200, "OnRespReqThirdLogin()", "V/Q/2", ""},
    {"Login360EmptyData", nullptr, [](HttpManager& h) { return h.Obtain360QuickAccount("c"); }, true, "get_account",
     QUICK, "", R"({"code":0,"data":{}})", 200, "OnRespReqThirdLogin()", "", ""},
    {"Login360Failed", nullptr, [](HttpManager& h) { return h.Obtain360QuickAccount("c"); }, true, "get_account",
     QUICK, "", "", 0, "OnRespReqThirdLogin()", "", "异常, 无法向服务器请求,请重试。"},
};

// GoogleTest calls this to show a failing row; without it the struct would be printed as raw
// bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The row name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Requests, HttpQuickRegisterTest, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

long long fixedSeconds() { return 1700000000; }

TEST_F(QuickRegisterFixture, TokenFollowsTheDayAndTheSeedOnAFixedClock) {
  // Keeps the replaced clock so that it can be put back at the end; the setting outlives this
  // test.
  const SecondsClock previous = SetSecondsClock(&fixedSeconds);
  std::string device;
  ASSERT_TRUE(SysFunc::GetUniqueIdentifier(device));
  // 1700000000 s is in day 19676 (rounded up): 15, 6 and 20 in base 36.
  std::string seed = secrets()["TokenPrefix"].asString() + device.substr(0, 6) + "1700000000";
  // Six device characters and ten digits leave 7 of the 23 for the prefix; a longer prefix pushes
  // digits off the end.
  seed.resize(23);
  // 29 of the 32 hex digits are kept, so that with the three day letters the token is again 32
  // long.
  std::string digest = md5_encode(seed.c_str()).substr(0, 29);
  for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // With a as 0, the day's digits 15, 6 and 20 are written p, g and u.
  EXPECT_EQ(quickReg_Token(), "pgu" + digest);
  SetSecondsClock(previous);
}

// The gap must exceed 60000 ms since the last request that was sent. 60000 is refused and 60001
// passes; the next gap counts from there, so 120001 is refused and 120002 passes. Refused tries
// don't restart the wait, or the one at 60000 would block 60001.
TEST_F(QuickRegisterFixture, ShortMessagesAreThrottledForSixtySeconds) {
  const int start = g_clockMs;
  auto* manager = new HttpManager();
  struct Step {
    int atMs;
    bool sent;
  };
  for (const Step& step : {Step{0, true}, Step{30000, false}, Step{60000, false}, Step{60001, true},
                           Step{120001, false}, Step{120002, true}}) {
    g_clockMs = start + step.atMs;
    EXPECT_EQ(manager->ObtainQuickRegisterSMG("u", "p", "1"), step.sent) << step.atMs;
  }
  deliver();
  EXPECT_EQ(requests().size(), 3u);
  manager->release();
}

}  // namespace
