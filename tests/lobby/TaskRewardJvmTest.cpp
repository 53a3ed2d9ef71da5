// The novice-task reward against the scripted web services: the request's
// fields and signature as the peer sees them, each answer code booked (only
// integer codes and non-negative integer beans count; the shown score adds
// in 64 bits and saturates), transport failures and unreadable answers,
// the preconditions that send nothing, the task state read from the
// settings or the storage text, and no session or MAC in the log. The
// peer also checks the play-time report's signature.
#include "lobby/entry/CDefend.h"
#include "lobby/entry/HttpManagerEx.h"

#include "tests/app/WebPeerFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include "app/caches/GameConfigText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The colons make the two forms of the address differ: the peer decodes the form field back to
// this text, while the raw body carries each colon as %3A.
constexpr const char* MAC = "AA:BB:CC:DD:EE:0F";
// The space and the ampersand need escaping in a form body; unescaped, the ampersand would end the
// field early and the peer would read a shorter session.
constexpr const char* SESSION = "t3mp s&ssion";

// A test scripts the peer's answer, calls ObtainTaskReward() and then deliver(), and only after
// that looks at the requests, the stored values and the recorded message boxes.
class TaskRewardTest : public WebPeerFixture {
 protected:
  // Fills in a complete account, so that a test or row can take away one item and know that this
  // item alone stopped the request. The table tests call it again for each row. The calls are
  // cleared last, so that those made while setting up are not counted.
  void SetUp() override {
    WebPeerFixture::SetUp();
    EmbeddedJvm::device(6, MAC);
    game().setConfigText(GameConfigText::Keyword, "MJ");
    lobby().setGameID("1001");
    lobby().setBrandID(3);
    lobby().setNumericID(4567);
    lobby().setTempSession(SESSION);
    lobby().setUserID("u&1");
    lobby().setNickname("张 三");
    lobby().setUserName("ann");
    EmbeddedJvm::clearCalls();
  }
  // The cast to a reference throws std::bad_cast when the shared manager is of another class, so a
  // test cannot go on with the wrong one.
  static HttpManagerEx& manager() { return dynamic_cast<HttpManagerEx&>(http()); }
  // Reads the integer setting only; the storage text under the same key is checked separately.
  static int stateOf(const std::string& key) { return SysFunc::LoadIntData(key.c_str()); }

  LogCapture log;
};

TEST_F(TaskRewardTest, TheFrameMakesTheRulesetsManager) {
  EXPECT_NE(dynamic_cast<HttpManagerEx*>(HttpManager::sharedHttpManager()), nullptr);
}

TEST_F(TaskRewardTest, TheRequestCarriesTheAccountAndIsSignedOverTheRawMac) {
  ASSERT_TRUE(manager().ObtainTaskReward());
  deliver();
  const Json::Value seen = requests();
  // Stops here unless exactly one request arrived, as everything below reads the first element.
  ASSERT_EQ(seen.size(), 1u);
  const Json::Value& request = seen[0];
  EXPECT_EQ(request["method"].asString(), "POST");
  EXPECT_EQ(request["path"].asString(), "/lfc/widget/");
  EXPECT_EQ(request["query"]["c"].asString(), "simple_task");
  EXPECT_EQ(request["query"]["taskid"].asString(), "1");
  const Json::Value& form = request["form"];
  EXPECT_EQ(form["gameid"].asString(), "1001");
  EXPECT_EQ(form["areaid"].asString(), "3");
  EXPECT_EQ(form["numid"].asString(), "4567");
  EXPECT_EQ(form["session"].asString(), SESSION);
  EXPECT_EQ(form["userid"].asString(), "u&1");
  EXPECT_EQ(form["nickname"].asString(), "张 三");
  EXPECT_EQ(form["imei"].asString(), MAC);
  // The body is checked before decoding: the colons are escaped on the wire although the signature
  // covers the unescaped address.
  EXPECT_THAT(request["body"].asString(), HasSubstr("imei=AA%3ABB%3ACC%3ADD%3AEE%3A0F&"));
  EXPECT_EQ(request["check"].asString(), "ok");
  for (const std::string& line : log.texts()) {
    EXPECT_THAT(line, Not(HasSubstr("t3mp"))) << "no session in the log";
    // The address is searched for in both forms, since a logged request body would hold only the
    // escaped one.
    EXPECT_THAT(line, Not(HasSubstr("DD:EE"))) << "no MAC in the log";
    EXPECT_THAT(line, Not(HasSubstr("DD%3AEE")));
  }
}

TEST_F(TaskRewardTest, EachAnswerCodeBooksItsShare) {
  struct Row {
    const char* name;
    std::string answer;
    const char* scoreBefore;  // null: none stored
    // 1 stands for a finished task whose reward is open, 2 for a collected one.
    int state;                // the task state after
    int mark;                 // this user's mark after
    const char* scoreAfter;   // null: none stored
  };
  // Codes 0 and 2 both move the state to 2 and add the beans, 1200 + 500 = 1700. Code 1 leaves the
  // state at 1 and sets only the user's mark. Unusable beans still count as collected but leave
  // the score alone. In the last row 1200 + 9223372036854775000 would pass the 64-bit maximum by
  // 393, so the maximum is stored.
  const Row rows[] = {
      {"collected now", R"({"code":0,"message":"领取成功","data":{"send":500}})", "1200", 2, 0, "1700"},
      {"collected before", R"({"code":2,"message":"已领取","data":{"send":500}})", "1200", 2, 0, "1700"},
      {"collected, no score shown", R"({"code":0,"message":"ok","data":{"send":500}})", nullptr, 2, 0, nullptr},
      {"this user collected", R"({"code":1,"message":"本账号已领取"})", "1200", 1, 1, "1200"},
      {"another code", R"({"code":3,"message":"活动结束"})", "1200", 1, 0, "1200"},
      {"a code as text", R"({"code":"0","message":"?","data":{"send":500}})", "1200", 1, 0, "1200"},
      {"no code", R"({"message":"?","data":{"send":500}})", "1200", 1, 0, "1200"},
      {"negative beans", R"({"code":0,"message":"ok","data":{"send":-500}})", "1200", 2, 0, "1200"},
      {"beans as text", R"({"code":0,"message":"ok","data":{"send":"500"}})", "1200", 2, 0, "1200"},
      {"beans past 64 bits", R"({"code":0,"message":"ok","data":{"send":9223372036854775000}})", "1200", 2, 0,
       "9223372036854775807"},
  };
  // The rows share one store, so each begins with a finished task, no mark and no score of an
  // earlier row. Without the removal, the mark set by the code 1 row would still be there in the
  // rows after it.
  for (const Row& row : rows) {
    SysFunc::SaveIntData(HttpManagerEx::TaskStateKey().c_str(), 1);
    SysFunc::RemoveData(HttpManagerEx::TaskCollectedKey().c_str());
    SysFunc::RemoveData("KW_DATA_CUR_SCORE");
    if (row.scoreBefore) SysFunc::SaveStringData("KW_DATA_CUR_SCORE", row.scoreBefore);
    EmbeddedJvm::clearCalls();
    script("/lfc/widget/", row.answer);
    ASSERT_TRUE(manager().ObtainTaskReward()) << row.name;
    deliver();
    EXPECT_EQ(stateOf(HttpManagerEx::TaskStateKey()), row.state) << row.name;
    EXPECT_EQ(stateOf(HttpManagerEx::TaskCollectedKey()), row.mark) << row.name;
    // The row without a stored score must still have none afterwards: beans are added to an
    // existing score and do not create one.
    EXPECT_EQ(stored("KW_DATA_CUR_SCORE"), row.scoreAfter ? row.scoreAfter : "") << row.name;
    // A box with this title appears for every row, even where the code is absent or not an
    // integer, because each answer is still a JSON object.
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(单机新手任务")) << row.name;
  }
  // Depends on the row order: the last row ends in state 2, so a new last row that ends in state 1
  // would need another text here.
  std::string text;
  ASSERT_TRUE(SysFunc::LoadStorageData(HttpManagerEx::TaskStateKey().c_str(), text));
  EXPECT_EQ(text, "2") << "the storage copy follows";
}

TEST_F(TaskRewardTest, AFailedRequestOrAnUnreadableAnswerChangesNothing) {
  struct Row {
    const char* name;
    std::string body;
    bool drop;
    const char* box;  // null: none
  };
  // The last body is valid JSON but an array, so it has no members in which a code could be looked
  // up. The expected box text is only the beginning of the recorded call.
  const Row rows[] = {
      {"the link drops", "", true, "SysMessageBox(异常, 无法向服务器请求,请重试。"},
      {"not JSON", "<html>busy</html>", false, nullptr},
      {"not an object", "[0]", false, nullptr},
  };
  for (const Row& row : rows) {
    SysFunc::SaveIntData(HttpManagerEx::TaskStateKey().c_str(), 1);
    EmbeddedJvm::clearCalls();
    // The status is 200 in each row, so the unreadable answers are turned down for their body and
    // not for their status.
    script("/lfc/widget/", row.body, 200, row.drop);
    // True means that the request was started, not that it succeeded; even the row whose link
    // drops gets true here.
    ASSERT_TRUE(manager().ObtainTaskReward()) << row.name;
    deliver();
    EXPECT_EQ(stateOf(HttpManagerEx::TaskStateKey()), 1) << row.name;
    if (row.box) {
      EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(row.box)) << row.name;
    } else {
      EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("SysMessageBox("))) << row.name;
    }
  }
}

TEST_F(TaskRewardTest, WithoutGameNumberSessionOrServiceSettingsNothingIsSent) {
  struct Row {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the lobby
    // through the fixture's static accessor.
    void (*change)();
    const char* settings;  // null: the fixture's
  };
  const Row rows[] = {
      {"no game id", [] { lobby().setGameID(""); }, nullptr},
      {"no numeric id", [] { lobby().setNumericID(0); }, nullptr},
      {"no session", [] { lobby().setTempSession(""); }, nullptr},
      {"no task salt", [] {}, R"({"TaskServiceUrl":"http://127.0.0.1:9"})"},
      {"no task service", [] {}, R"({"TaskSalt":"0123456789abcdefghijklmn"})"},
  };
  for (const Row& row : rows) {
    // Puts back what the row before took away; otherwise the second row would lack the game id as
    // well, and would no longer test the numeric id alone.
    SetUp();
    row.change();
    // The file has to be written before load() reads it. Each replacement leaves out one of the
    // two task settings and keeps the other.
    if (row.settings) writeAsset("WebServices.json", row.settings);
    WebServiceSettings::load();
    EmbeddedJvm::clearCalls();
    EXPECT_FALSE(manager().ObtainTaskReward()) << row.name;
    // Delivery runs although the call returned false, so that a request sent in spite of that
    // result would show up in the count.
    deliver();
    EXPECT_EQ(requests().size(), 0u) << row.name;
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(领取提示")) << row.name;
  }
}

TEST_F(TaskRewardTest, TheTaskStateIsReadFromTheSettingsElseFromTheStorageText) {
  struct Row {
    const char* name;
    int stateInt;
    const char* stateText;  // null: none
    int markInt;
    const char* markText;
    bool needs;
    int stateAfter;
  };
  // A reward is due only with state 1 and no mark in either place. A state of 0 in the settings
  // gives way to the storage text, so 0 with the text "2" ends as 2 and nothing is due.
  const Row rows[] = {
      {"not done", 0, nullptr, 0, nullptr, false, 0},
      {"done, the integer", 1, nullptr, 0, nullptr, true, 1},
      {"done, only the storage text", 0, "1", 0, nullptr, true, 1},
      {"collected, only the storage text", 0, "2", 0, nullptr, false, 2},
      {"done, this user collected", 1, nullptr, 1, nullptr, false, 1},
      {"done, this user's mark only in storage", 1, nullptr, 0, "1", false, 1},
  };
  for (const Row& row : rows) {
    SetUp();
    SysFunc::SaveIntData(HttpManagerEx::TaskStateKey().c_str(), row.stateInt);
    if (row.stateText) SysFunc::SaveStorageData(HttpManagerEx::TaskStateKey().c_str(), row.stateText);
    SysFunc::SaveIntData(HttpManagerEx::TaskCollectedKey().c_str(), row.markInt);
    if (row.markText) SysFunc::SaveStorageData(HttpManagerEx::TaskCollectedKey().c_str(), row.markText);
    // This call has to come before the state is read back, because it is what copies the state
    // from the storage text into the integer setting.
    EXPECT_EQ(HttpManagerEx::NeedsTaskReward(), row.needs) << row.name;
    EXPECT_EQ(stateOf(HttpManagerEx::TaskStateKey()), row.stateAfter) << row.name;
  }
  // The mark belongs to the login name: another name asks again.
  SysFunc::SaveIntData(HttpManagerEx::TaskStateKey().c_str(), 1);
  SysFunc::SaveIntData(HttpManagerEx::TaskCollectedKey().c_str(), 1);
  EXPECT_FALSE(HttpManagerEx::NeedsTaskReward());
  // The mark's key changes with the name but the state's does not: the 1 saved above still holds
  // for the new name, which has no mark, so the reward is due again.
  lobby().setUserName("bob");
  EXPECT_TRUE(HttpManagerEx::NeedsTaskReward());
}

TEST_F(TaskRewardTest, ThePlayTimeReportIsSignedOverUserAndSession) {
  lobby().setBrandID(1);
  // The templates hold printf conversions, so their order and types have to match the arguments
  // they are filled with. The minutes arrive as x.
  game().setConfigText(GameConfigText::DefendSendInfoUrl, url("/send?b=%ld&n=%ld&u=%s&s=%s&c=%s&k=%s&p=%s&x=%d"));
  game().setConfigText(GameConfigText::DefendPlayerInfoUrl, url("/defend?n=%ld&b=%ld"));
  CDefend defend;
  defend.SetDefend();
  defend.OnUpdate(0);
  defend.OnStartTiming();
  // 125 steps of one second make 125 / 60 = 2 whole minutes, and the 5 seconds left over are not
  // reported. Whole seconds add up exactly in a float, so the result does not hang on rounding.
  for (int i = 0; i < 125; ++i) defend.OnUpdate(1.0f);
  // The report goes out once the temporary session is granted, which is why this comes after the
  // timing and before the delivery.
  defend.OnRespTempSession(true);
  deliver();
  const Json::Value seen = requests();
  // The report is taken as the last request. The check also keeps the index below from wrapping
  // around when nothing has arrived.
  ASSERT_GE(seen.size(), 2u);
  const Json::Value& report = seen[seen.size() - 1];
  EXPECT_EQ(report["path"].asString(), "/send");
  EXPECT_EQ(report["query"]["x"].asString(), "2") << "two whole minutes";
  EXPECT_EQ(report["check"].asString(), "ok");
}

}  // namespace
