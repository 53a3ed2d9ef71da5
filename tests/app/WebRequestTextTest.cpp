/*
 * Checks the text work around web requests and what a finished request does to the screen. The
 * first tests call free functions that swap case, encode with a key, fill templates, and read and
 * write JSON. The dispatch tests hand answer texts to HttpManager::OnHttpResult and count the
 * calls that come out at a listener. The last test starts one step earlier: it overrides
 * OnHttpResult to see what onHttpRequestCompleted makes of a response. LogCapture turns the log
 * into a checkable result, and the JSON settings test changes process-wide search paths, which it
 * has to put back.
 */
#include "app/http/HttpManager.h"
#include "app/http/JsonInput.h"
#include "app/http/QuickRegScheme.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/HttpResponse.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(QuickRegSchemeTest, ToUpperCaseSwapsTheCaseOfAsciiLetters) {
  struct Case {
    const char* text;
    const char* swapped;
  };
  // The last case mixes a multi-byte character with a letter: the bytes of the character must pass
  // through unchanged while the "a" after it is swapped.
  for (const Case& c : {Case{"aBc", "AbC"}, Case{"09-z_Z", "09-Z_z"}, Case{"", ""}, Case{"张a", "张A"}}) {
    EXPECT_EQ(toUpperCase(c.text), c.swapped) << c.text;
  }
}

TEST(QuickRegSchemeTest, EncodeAddsTheRepeatedKeyBytewiseThenBase64) {
  struct Case {
    const char* name;
    std::string text;
    std::string key;
    const char* encoded;
  };
  // The text sets the length of the result and the key repeats under it. For "abcd" with key bytes
  // 1, 2 the sums are a+1, b+2, c+1, d+2, giving "bddf". Sums wrap within a byte, so 0xff + 1
  // becomes 0x00 and must still be encoded, not taken as the end of the text. That case splits its
  // literal because "\xffa" would be read as one longer hex escape.
  const Case cases[] = {
      {"one-byte key", "abc", "\x01", "YmNk"},                 // "bcd"
      {"key shorter repeats", "abcd", "\x01\x02", "YmRkZg=="},  // "bddf"
      {"key longer is cut", "ab", "\x01\x02\x03", "YmQ="},      // "bd"
      {"a zero sum is kept", "\xff" "a", "\x01", "AGI="},       // 0x00 'b'
      {"no key adds nothing", "ab", "", "YWI="},
  };
  for (const Case& c : cases) EXPECT_EQ(quickReg_encode(c.text, c.key), c.encoded) << c.name;
}

TEST(WebRequestTextTest, FillTemplateReplacesConversionsWithoutPrintf) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* filled;
  };
  // Arguments are used up from left to right whatever the conversion letter is, so "%n", "%s" and
  // "%5.2f" take "a", "b" and "c" as plain text. "%%" takes no argument, and a lone "%" at the end
  // stays as it is.
  const Case cases[] = {
      {"a=%s&b=%ld&c=%d", {"1", "2", "3"}, "a=1&b=2&c=3"},
      {"%s%s", {"x"}, "x"},                 // missing arguments are empty
      {"100%%-%s", {"y"}, "100%-y"},         // an escaped percent
      {"%n%s%5.2f", {"a", "b", "c"}, "abc"},  // no conversion reaches printf
      {"tail%", {}, "tail%"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillTemplate(c.format, c.args), c.filled) << c.format;
}

TEST(WebRequestTextTest, AnswersReadMissingOrMistypedMembersAsDefaults) {
  Json::Value root;
  // The leading comment inside the object shows that ParseAnswer accepts JSON comments. A number
  // is readable as text, so 7 gives "7", but a text is not converted to a number and reads as 0.
  ASSERT_TRUE(ParseAnswer(R"({/* note */ "s":"t","n":7,"u":5,"b":true,"a":[1],"o":{}})", root));
  EXPECT_EQ(JsonText(root["s"]), "t");
  EXPECT_EQ(JsonText(root["n"]), "7");
  EXPECT_EQ(JsonText(root["a"]), "");
  EXPECT_EQ(JsonText(root["missing"]), "");
  EXPECT_EQ(JsonInt(root["n"]), 7);
  EXPECT_EQ(JsonInt(root["s"]), 0);
  EXPECT_EQ(JsonInt(root["o"]), 0);
  EXPECT_EQ(JsonUInt(root["u"]), 5u);
  EXPECT_TRUE(JsonFlag(root["b"]));
  EXPECT_FALSE(JsonFlag(root["missing"]));
  // The array and the quoted text are valid JSON, yet they are refused because an answer must be
  // an object at the top.
  for (const char* bad : {"", "not json", "[1,2]", "\"text\"", "{\"a\":"}) {
    EXPECT_FALSE(ParseAnswer(bad, root)) << bad;
  }
  EXPECT_FALSE(ParseAnswer(nullptr, root));
}

// Puts the inner text between depth copies of the opening and closing text: nested(2, "[", "]",
// "1") gives "[[1]]".
std::string nested(int depth, const char* open, const char* close, const char* inner) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonInputTest, RefusedTextsLogOneLineAndLeaveTheValueAsItWas) {
  const struct {
    const char* what;
    std::string text;
    bool allowComments;
  } cases[] = {
      {"arrays 1,000 deep", "{\"a\":" + nested(1000, "[", "]", "1") + "}", false},
      {"objects 1,000 deep", nested(1000, "{\"a\":", "}", "1"), false},
      {"one past the limit", nested(kJsonDepthLimit + 1, "{\"a\":", "}", "1"), false},
      {"cut short", R"({"a":)", false},
      {"an array at the top", "[1]", false},
      {"empty", "", true},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // The value starts as a text no parse here could produce, so a reader that clears or half
    // fills its output before failing is noticed.
    Json::Value root("kept");
    EXPECT_FALSE(ReadJsonObject(c.text, root, "answer", c.allowComments)) << c.what;
    EXPECT_EQ(root, Json::Value("kept")) << c.what;
    ASSERT_EQ(log.texts().size(), 1u) << c.what;
    // With start position 0, rfind can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(log.texts()[0].rfind("answer: JSON refused: ", 0), 0u) << log.texts()[0];
  }
}

TEST(JsonInputTest, ObjectsUpToTheLimitParse) {
  Json::Value root;
  // The inner "{}" is itself one level, so limit - 1 wrappers around it nest exactly
  // kJsonDepthLimit objects. Together with the refused case of limit + 1 this pins down the
  // boundary.
  ASSERT_TRUE(ReadJsonObject(nested(kJsonDepthLimit - 1, "{\"a\":", "}", "{}"), root, "answer"));
  EXPECT_TRUE(root["a"].isObject());
  ASSERT_TRUE(ReadJsonObject(R"({/* c */ "a":1})", root, "answer", true));
  EXPECT_EQ(root["a"], 1);
}

TEST(JsonInputTest, WebServiceSettingsNestedTooDeepLeaveEverySettingEmpty) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "json_input_settings";
  std::filesystem::create_directories(folder);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before load() reads it. StoreSalt comes before the deep part, so finding it empty later
  // shows that nothing is kept from the readable beginning.
  std::ofstream(folder / "WebServices.json") << R"({"StoreSalt":"s","x":)" << nested(1000, "[", "]", "") << "}";
  engine::Files& files = engine::Files::instance();
  // The search paths belong to a shared instance, so they are saved here and restored below;
  // otherwise later tests would look for their files in a folder that is gone.
  const std::vector<std::string> before = files.getSearchPaths();
  files.setSearchPaths({folder.string() + "/"});
  {
    LogCapture log;
    WebServiceSettings::load();
    EXPECT_EQ(WebServiceSettings::get().StoreSalt, "");
    EXPECT_EQ(log.texts().size(), 1u);
  }
  files.setSearchPaths(before);
  // Loading again must follow the restored paths, so that later tests don't see the settings left
  // by the broken file. The checks above use EXPECT, which lets the test reach this cleanup even
  // when they fail.
  WebServiceSettings::load();
  std::filesystem::remove_all(folder);
}

TEST(WebRequestTextTest, NumbersOutOfRangeReadAsZero) {
  Json::Value root;
  // 1e300 fits no 64-bit integer and reads as 0 instead of being cast, which would be undefined
  // behaviour in C++. -4.5e18 is still above the signed minimum of about -9.22e18 and is kept
  // exactly, and 2.75 loses its fraction.
  ASSERT_TRUE(ParseAnswer(R"({"big":1e300,"small":-1e300,"edge":9223372036854775808.0,"in":-4.5e18,"frac":2.75})", root));
  EXPECT_EQ(JsonInt(root["big"]), 0);
  EXPECT_EQ(JsonInt(root["small"]), 0);
  EXPECT_EQ(JsonUInt(root["big"]), 0u);
  EXPECT_EQ(JsonFlag(root["big"]), false);
  EXPECT_EQ(JsonInt(root["in"]), -4500000000000000000LL);
  EXPECT_EQ(JsonInt(root["frac"]), 2);
}

TEST(WebRequestTextTest, CompactJsonSortsMembersAndEndsWithALineFeed) {
  Json::Value value(Json::objectValue);
  value["userid"] = "张 三";
  value["areaid"] = Json::UInt64(10);
  value["sex"] = -1;
  value["fields"]["b"] = "2";
  value["fields"]["a"] = "1";
  EXPECT_EQ(CompactJson(value), "{\"areaid\":10,\"fields\":{\"a\":\"1\",\"b\":\"2\"},\"sex\":-1,\"userid\":\"张 三\"}\n");
}

// Records whether any answer reached the screen.
class AnyAnswer : public ISceneListener {
 public:
  // One counter is shared by the three callbacks, so tests learn how many calls arrived but not
  // which ones.
  int calls = 0;
  int OnRespCheckName(int, const std::string&) override { return ++calls; }
  int OnRespFillUpExist(const std::string&) override { return ++calls; }
  void OnReqServerTransaction(bool, int, int) override { ++calls; }
};

// Every reader takes an answer nested too deep as it takes one cut short.
TEST(HttpManagerDispatchTest, AnswersNestedTooDeepReadAsMalformed) {
  const std::string deep = nested(1000, "{\"data\":", "}", "1");
  for (int kind = HTTP_REQ_NONE; kind <= HTTP_REQ_ALIPAY_INFO; ++kind) {
    const std::string texts[] = {deep, "{\"data\":"};
    int calls[2] = {};
    for (int i = 0; i < 2; ++i) {
      // A new manager and screen for each text keep state from the first answer out of the second
      // count. The two counts are compared with each other, not with 0, because a reader may tell
      // the screen about a malformed answer.
      HttpManager manager;
      AnyAnswer screen;
      manager.m_pSceneListener = &screen;
      manager.OnHttpResult(static_cast<HTTPREQTYPES>(kind), 0, texts[i].c_str());
      calls[i] = screen.calls;
    }
    EXPECT_EQ(calls[0], calls[1]) << kind;
  }
}

TEST(HttpManagerDispatchTest, KindsWithoutAReaderAreIgnored) {
  HttpManager manager;
  AnyAnswer screen;
  manager.m_pSceneListener = &screen;
  for (int kind : {0, 17, 44, -1, 1000}) {
    manager.OnHttpResult(static_cast<HTTPREQTYPES>(kind), 0, R"({"code":0})");
    manager.OnHttpResult(static_cast<HTTPREQTYPES>(kind), 1, "error");
  }
  EXPECT_EQ(screen.calls, 0);
  // These two results, one successful and one failed, lead to three calls in total, so a single
  // result can call the screen more than once.
  manager.OnHttpResult(HTTP_REQ_REGISTER_CHECK, 0, R"({"code":0})");
  manager.OnHttpResult(HTTP_REQ_FILL_UP_EXIST, 1, "error");
  EXPECT_EQ(screen.calls, 2);
}

TEST(HttpManagerDispatchTest, AcknowledgedAnswersChangeNothingAndAMalformedOneIsLogged) {
  HttpManager manager;
  AnyAnswer screen;
  manager.m_pSceneListener = &screen;
  struct Case {
    HTTPREQTYPES kind;
    const char* reader;
  };
  const Case cases[] = {
      {HTTP_REQ_LOG_OPEN_APP, "ParseLogOpenApp"},
      {HTTP_REQ_LOG_LOGIN, "ParseLogLogin"},
      {HTTP_REQ_PUSH_BASE_INFO, "ParsePushBaseInfo"},
      {HTTP_REQ_PUSH_ACCOUNT_INFO, "ParsePushAccountInfo"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    manager.OnHttpResult(c.kind, 0, R"({"msg":"ok","code":0,"data":{},"status":1})");
    manager.OnHttpResult(c.kind, 1, "timed out");  // a failed request is not an answer
    EXPECT_THAT(log.texts(), IsEmpty()) << c.reader;
    manager.OnHttpResult(c.kind, 0, "<html>busy</html>");
    // ElementsAre with one matcher demands exactly one log line, and its prefix must name the
    // reader that belongs to the kind. The capture is new in each round, so lines of earlier kinds
    // don't count.
    EXPECT_THAT(log.texts(), ElementsAre(StartsWith(std::string(c.reader) + ": JSON refused")))
        << c.reader;
  }
  EXPECT_EQ(screen.calls, 0);
}

TEST(HttpManagerDispatchTest, StoreResultsReachTheScreenOnlyWhenOneIsSet) {
  HttpManager manager;
  AnyAnswer screen;
  // No listener is set yet, so this result must be dropped. The final count of 1 also shows that
  // it is not kept and delivered later.
  manager.onReqServerTransaction(true, 1, 2);
  manager.m_pSceneListener = &screen;
  manager.onReqServerTransaction(true, 1, 2);
  EXPECT_EQ(screen.calls, 1);
}

}  // namespace

namespace {

// A manager that records what reaches its dispatch.
class DispatchRecorder : public HttpManager {
 public:
  std::vector<std::string> results;
  // Replaces the real dispatch, so no answer is parsed. Each call becomes one text of the form
  // "kind,result,data", such as "36,1,HTTP status 500".
  void OnHttpResult(HTTPREQTYPES kind, long lResult, const char* data) override {
    results.push_back(std::to_string(kind) + "," + std::to_string(lResult) + "," + data);
  }
};

TEST(HttpManagerDispatchTest, CompletionReadsTheTagAndTheClientsVerdict) {
  DispatchRecorder manager;
  struct Case {
    const char* tag;
    bool succeeded;
    std::string body;
    const char* error;
    const char* result;  // null: nothing dispatched
  };
  // A successful request passes 0 and its body, a failed one passes 1 and the error text instead.
  // The kind is read from the tag, and an empty tag dispatches nothing.
  const Case cases[] = {
      {"8", true, "{\"code\":0}", "", "8,0,{\"code\":0}"},
      {"36", false, "", "HTTP status 500", "36,1,HTTP status 500"},
      {"9", true, std::string("a\0b", 3), "", "9,0,a"},  // read up to the first zero
      {"", true, "x", "", nullptr},
  };
  for (const Case& c : cases) {
    manager.results.clear();
    auto* request = new engine::HttpRequest();
    request->setTag(c.tag);
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(c.succeeded);
    // Assigning by iterators copies the zero byte in "a\0b" too, so the response really holds
    // three bytes and the cut after "a" happens on the way to the dispatch.
    response->responseData().assign(c.body.begin(), c.body.end());
    response->setErrorBuffer(c.error);
    manager.onHttpRequestCompleted(&manager, response);
    EXPECT_EQ(manager.results, c.result ? std::vector<std::string>{c.result} : std::vector<std::string>{}) << c.tag;
    response->release();
    request->release();
  }
  // The last case left the results empty, so the check below would notice a dispatch for the null
  // response.
  manager.onHttpRequestCompleted(&manager, nullptr);
  EXPECT_TRUE(manager.results.empty());
}

}  // namespace
