#include "app/HttpManager.h"
#include "app/QuickRegScheme.h"
#include "app/WebRequestText.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/HttpResponse.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(QuickRegSchemeTest, ToUpperCaseSwapsTheCaseOfAsciiLetters) {
  struct Case {
    const char* text;
    const char* swapped;
  };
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
  for (const char* bad : {"", "not json", "[1,2]", "\"text\"", "{\"a\":"}) {
    EXPECT_FALSE(ParseAnswer(bad, root)) << bad;
  }
  EXPECT_FALSE(ParseAnswer(nullptr, root));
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
  int calls = 0;
  int OnRespCheckName(int, const std::string&) override { return ++calls; }
  int OnRespFillUpExist(const std::string&) override { return ++calls; }
  void OnReqServerTransaction(bool, int, int) override { ++calls; }
};

TEST(HttpManagerDispatchTest, KindsWithoutAReaderAreIgnored) {
  HttpManager manager;
  AnyAnswer screen;
  manager.m_pSceneListener = &screen;
  for (int kind : {0, 17, 44, -1, 1000}) {
    manager.OnHttpResult(static_cast<HTTPREQTYPES>(kind), 0, R"({"code":0})");
    manager.OnHttpResult(static_cast<HTTPREQTYPES>(kind), 1, "error");
  }
  EXPECT_EQ(screen.calls, 0);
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
    EXPECT_THAT(log.texts(), ElementsAre(std::string(c.reader) + ": malformed answer dropped"));
  }
  EXPECT_EQ(screen.calls, 0);
}

TEST(HttpManagerDispatchTest, StoreResultsReachTheScreenOnlyWhenOneIsSet) {
  HttpManager manager;
  AnyAnswer screen;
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
    response->responseData().assign(c.body.begin(), c.body.end());
    response->setErrorBuffer(c.error);
    manager.onHttpRequestCompleted(&manager, response);
    EXPECT_EQ(manager.results, c.result ? std::vector<std::string>{c.result} : std::vector<std::string>{}) << c.tag;
    response->release();
    request->release();
  }
  manager.onHttpRequestCompleted(&manager, nullptr);
  EXPECT_TRUE(manager.results.empty());
}

}  // namespace
