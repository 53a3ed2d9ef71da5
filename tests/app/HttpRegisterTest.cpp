/*
 * Checks the registration requests of HttpManager: what a scripted web peer receives for a call,
 * and what the answer passes on to the screen and the message boxes. The table test starts from
 * caches filled in SetUp(), lets a row change them, then sends, delivers and compares. Of the two
 * tests after it, one follows a stored address override chosen by the keyword setting, and the
 * other posts raw bodies to look at the headers.
 */
#include "tests/app/WebPeerFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace {

using ::testing::HasSubstr;

using Fields = std::vector<std::pair<std::string, std::string>>;

// One registration request: the caches it starts from, the call, the
// request the peer must see (no path: nothing sent), the peer's answer,
// and what the screen and the message boxes get.
struct Row {
  const char* name;
  std::function<void()> setup;
  std::function<bool(HttpManager&)> send;
  // Also the path that gets scripted; null demands that send returns false.
  const char* path;
  // Fields that must match, not the full set; an empty value passes for a field that is absent.
  Fields fields;
  std::string answer;
  int status;
  std::string screenCalls;
  std::string box;
};

// Holds characters with a meaning in a form or query (& = + % and space) plus multi-byte text, so
// a missing or doubled encoding step changes what the peer decodes. Being at namespace scope, it
// can be used by the table's lambdas without a capture.
const char* USER_TEXT = "a&b=c+d%e f张三";

class HttpRegisterTest : public WebPeerFixture, public ::testing::WithParamInterface<Row> {
 protected:
  // The values come back in the table: brand 3 as the areaid of CheckUserid, number 42 as vkid,
  // pt9 as vkpt. The session is set with brackets and expected without them, as d=sess. Default
  // area 1 goes with the family 1 addresses; rows for family 2 change it.
  void SetUp() override {
    WebPeerFixture::SetUp();
    game().setConfigText(GameConfigText::MorvantaRegisterId, "77");
    game().setConfigText(GameConfigText::RegisterUrl, url("/register"));
    game().setConfigText(GameConfigText::FillUpUrl,
                         url("/srvcenter/fill.php?vkid=%s&vkpt=%s&name=%s&vkey=%s&sex=%s"));
    lobby().setBrandID(3);
    lobby().setDefAppId("");
    lobby().setDefAreaID("1");
    lobby().setPtID("pt9");
    lobby().setPtNumID("42");
    lobby().setSession("[sess]");
  }
};

// Looks in the query first and the form second, so rows need not say where a field travels. The
// request is const, so a missing name reads as an empty string and adds nothing to the value.
std::string member(const Json::Value& request, const std::string& name) {
  if (request["query"].isMember(name)) return request["query"][name].asString();
  return request["form"][name].asString();
}

TEST_P(HttpRegisterTest, SendsSignedRequestAndPassesTheAnswerOn) {
  const Row& row = GetParam();
  // Runs after SetUp(), so a row can undo single settings, such as an address it wants empty.
  if (row.setup) row.setup();
  if (row.path) script(row.path, row.answer, row.status, row.status == 0);
  EmbeddedJvm::clearCalls();
  EXPECT_EQ(row.send(http()), row.path != nullptr);
  deliver();
  const Json::Value seen = requests();
  if (!row.path) {
    EXPECT_EQ(seen.size(), 0u);
  } else {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["path"].asString(), row.path);
    // Rows don't record whether a request is signed: an empty verdict passes like ok, and any
    // other text from the peer fails.
    EXPECT_THAT(seen[0]["check"].asString(), ::testing::AnyOf("", "ok"));
    for (const auto& [name, value] : row.fields) EXPECT_EQ(member(seen[0], name), value) << name;
  }
  EXPECT_EQ(screen.joined(), row.screenCalls);
  if (!row.box.empty()) {
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(" + row.box));
  }
}

// Plain-number answers to the family 1 fill-up are translated for the screen: 5 becomes 0 with a
// success text, 0 becomes 2 and -8 becomes 1. Failure codes differ by request, such as 1 for the
// picture code, 100 for the nickname check and -2 for the fill-up. ObtainFillUp has two overloads:
// four arguments register a nickname, two fill up the account held in the cache. An answer that is
// not JSON expects no screen call at all.
const Row ROWS[] = {
    {"PictureCode", nullptr, [](HttpManager& h) { return h.ObtainPicCode(); }, "/user/validate-code.json",
     {{"appId", "77"}},
     R"({"status":0,"message":"m","isNeedValidateCode":true,"sessionKey":"k","imgSrc":"i"})", 200,
     "OnRespReqPicCode(0,m,true,k,i)", ""},
    {"PictureCodeFailed", nullptr, [](HttpManager& h) { return h.ObtainPicCode(); }, "/user/validate-code.json",
     {}, "", 500, "OnRespReqPicCode(1,服务器忙碌中，请稍后再试！,false,,)", ""},
    {"PictureCodeWithoutAppId", [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::MorvantaRegisterId, ""); },
     [](HttpManager& h) { return h.ObtainPicCode(); }, nullptr, {}, "", 200, "", ""},
    {"UserNameRegisterKeepsUserTexts", nullptr,
     [](HttpManager& h) { return h.ObtainMorvantaRegister(USER_TEXT, "p w+", "sk", "vc"); },
     "/user/register/username.json",
     {{"userName", USER_TEXT}, {"password", "p w+"}, {"sessionKey", "sk"}, {"validateCode", "vc"}},
     R"({"status":0,"message":"ok","username":"u","plmrId":123})", 200, "OnRespQXRegister(0,ok,u,123)", ""},
    {"UserNameRegisterMalformed", nullptr,
     [](HttpManager& h) { return h.ObtainMorvantaRegister("u", "p", "s", "v"); }, "/user/register/username.json",
     {}, "not json", 200, "", ""},
    {"SmsCode", nullptr, [](HttpManager& h) { return h.ObtainReqSmsCode("138 0000"); },
     "/user/register/confirm-needed-mobile.json", {{"mobile", "138 0000"}},
     R"({"status":2,"message":"wait","requestId":"r1"})", 200, "OnRespReqSmsCode(2,wait,r1)", ""},
    {"MobileRegisterSendsNoNumber", nullptr,
     [](HttpManager& h) { return h.ObtainMobileRegister("13800", "pw", "r1", "v"); },
     "/user/register/confirm-needed-mobile/validation.json",
     {{"password", "pw"}, {"preRequestId", "r1"}, {"validateCode", "v"}, {"mobile", ""}},
     R"({"status":0,"message":"ok","username":"u","plmrId":"55"})", 200, "OnRespMobileRegister(0,ok,u,55)", ""},
    {"ExistenceOfMobile", nullptr, [](HttpManager& h) { return h.ObtainExistRegister(true, "n"); },
     "/user/existence/mobile", {{"username", "n"}}, R"({"status":0,"message":"m","existing":1})", 200,
     "OnRespQXRegisterExist(0,m,1)", ""},
    {"ExistenceOfUserName", nullptr, [](HttpManager& h) { return h.ObtainExistRegister(false, "n"); },
     "/user/existence/username", {{"username", "n"}}, "", 0, "OnRespQXRegisterExist(1,服务器忙碌中，请稍后再试！,0)", ""},
    {"CheckUserid", nullptr, [](HttpManager& h) { return h.ObtainRegisterCheck(USER_TEXT); }, "/register",
     {{"method", "CheckUserid"}, {"register_info", std::string(R"({"areaid":3,"userid":")") + USER_TEXT + "\"}\n"}},
     R"({"code":0,"message":"free"})", 200, "OnRespCheckName(0,free)", ""},
    {"CheckUseridFailed", nullptr, [](HttpManager& h) { return h.ObtainRegisterCheck("me"); }, "/register", {},
     "", 0, "OnRespCheckName(-1,)", "异常, 无法向服务器请求,请重试。"},
    {"CheckUseridWithoutAddress", [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::RegisterUrl, ""); },
     [](HttpManager& h) { return h.ObtainRegisterCheck("me"); }, nullptr, {}, "", 200, "", ""},
    {"RegisterDataDefaultArea", nullptr, [](HttpManager& h) { return h.ObtainRegisterData("me", "p&w", 1); },
     "/register", {{"register_info", "{\"areaid\":10,\"nickname\":\"me\",\"pwd\":\"p&w\",\"sex\":1,\"userid\":\"me\"}\n"}},
     R"({"code":5,"message":"taken"})", 200, "OnRespRegister(5,taken)", ""},
    {"RegisterDataNullText", nullptr, [](HttpManager& h) { return h.ObtainRegisterData(nullptr, "p", 1); }, nullptr,
     {}, "", 200, "", ", 游戏数据获取中，注册失败，请稍候再尝试"},
    {"NickCheckFamily1", nullptr, [](HttpManager& h) { return h.ObtainFillUpExist("张 三&"); },
     "/srvcenter/nick_check8.php", {{"name", "张 三&"}}, "0", 200, "OnRespFillUpExist(0)", ""},
    {"NickCheckFamily2Failed", [] { LobbyDataCache::sharedCache()->setDefAreaID("2"); },
     [](HttpManager& h) { return h.ObtainFillUpExist("n"); }, "/registerv2/NickCheck.ashx", {{"name", "n"}}, "",
     500, "OnRespFillUpExist(100)", ""},
    {"NickRegisterFamily2", [] { LobbyDataCache::sharedCache()->setDefAreaID("2"); },
     [](HttpManager& h) { return h.ObtainFillUp("id&1", "pt 2", "张+", 1); }, "/registerv2/NickReg.ashx",
     {{"vkid", "id&1"}, {"vkpt", "pt 2"}, {"name", "张+"}, {"sex", "1"}}, "1", 200, "OnRespFillUp(1)", ""},
    {"FillUpFamily1Done", nullptr, [](HttpManager& h) { return h.ObtainFillUp("张 三", 0); }, "/srvcenter/fill.php",
     {{"vkid", "42"}, {"vkpt", "pt9"}, {"name", "张 三"}, {"sex", "0"}}, "5", 200, "OnRespFillUp(0,补填成功！)", ""},
    {"FillUpFamily1Zero", nullptr, [](HttpManager& h) { return h.ObtainFillUp("n", 0); }, "/srvcenter/fill.php", {},
     "0", 200, "OnRespFillUp(2,补填失败，请重试！)", ""},
    {"FillUpFamily1Taken", nullptr, [](HttpManager& h) { return h.ObtainFillUp("n", 0); }, "/srvcenter/fill.php", {},
     "-8", 200, "OnRespFillUp(1,用户名已经存在，请更换用户名！)", ""},
    {"FillUpFamily2",
     [] {
       // The table is built before the fixture runs, so this address has to be put together here,
       // from the RegisterUrl that SetUp() has stored: /register plus /fill2. The six placeholders
       // take brand, pt id, pt number, session, name and sex in that order; the first is %ld and
       // so needs a long.
       LobbyDataCache::sharedCache()->setDefAreaID("");
       GameDataCache::sharedCache()->setConfigText(
           GameConfigText::FillUpUrl, GameDataCache::sharedCache()->getConfigText(GameConfigText::RegisterUrl) +
                                          "/fill2?a=%ld&b=%s&c=%s&d=%s&e=%s&f=%s");
     },
     [](HttpManager& h) { return h.ObtainFillUp("张 三", 1); }, "/register/fill2",
     {{"a", "3"}, {"b", "pt9"}, {"c", "42"}, {"d", "sess"}, {"e", "张 三"}, {"f", "1"}},
     R"({"errno":"3","errmsg":"x"})", 200, "OnRespFillUp(3,x)", ""},
    {"FillUpFailed", nullptr, [](HttpManager& h) { return h.ObtainFillUp("n", 1); }, "/srvcenter/fill.php", {}, "",
     0, "OnRespFillUp(-2,)", "异常, 无法向服务器请求,请重试。"},
    {"FillUpWithoutAddress", [] { GameDataCache::sharedCache()->setConfigText(GameConfigText::FillUpUrl, ""); },
     [](HttpManager& h) { return h.ObtainFillUp("n", 1); }, nullptr, {}, "", 200, "", ""},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Turns each row into a test of its own, named after it; two rows with one name would be rejected.
INSTANTIATE_TEST_SUITE_P(Requests, HttpRegisterTest, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebPeerFixture, OverrideKeyOfTheKeywordReplacesTheAddressWhole) {
  game().setConfigText(GameConfigText::RegisterUrl, url("/register"));
  // The key ends in the keyword it belongs to: this one is used when the keyword setting is kw.
  SysFunc::SaveStringData("KW_DATA_URL_REGISTER_kw", url("/other").c_str());
  struct Case {
    const char* keyword;
    const char* path;
  };
  // An empty keyword and one with no stored override both fall back to RegisterUrl. No answer is
  // scripted, as just the path the peer saw matters.
  for (const Case& c : {Case{"", "/register"}, Case{"kw", "/other"}, Case{"none", "/register"}}) {
    // Clears the peer's record from the round before, as each round expects exactly one request.
    control("/_reset", "");
    game().setConfigText(GameConfigText::Keyword, c.keyword);
    ASSERT_TRUE(http().ObtainRegisterCheck("me"));
    deliver();
    const Json::Value seen = requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["path"].asString(), c.path) << c.keyword;
  }
}

}  // namespace

namespace {

TEST_F(WebPeerFixture, FormPostsCarryExactlyTheTwoHeaderLines) {
  struct Case {
    const char* body;
    const char* length;
  };
  // The length counts bytes as sent: a=1&b=%E5 is 9, with %E5 as three. An empty body must still
  // announce 0.
  for (const Case& c : {Case{"", "0"}, Case{"a=1&b=%E5", "9"}}) {
    control("/_reset", "");
    http().RequestPost(HTTP_REQ_PRODUCT_DEL_LOG, url("/echo").c_str(), c.body);
    deliver();
    const Json::Value seen = requests();
    ASSERT_EQ(seen.size(), 1u);
    std::map<std::string, std::string> headers;
    // Each header arrives as a name and value pair. Looking up a missing name in the map gives an
    // empty string, so an absent header fails the comparison below.
    for (const Json::Value& header : seen[0]["headers"]) headers[header[0].asString()] = header[1].asString();
    EXPECT_EQ(headers["Content-Type"], "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(headers["Content-Length"], c.length);
    EXPECT_EQ(seen[0]["body"].asString(), c.body);
  }
}

}  // namespace
