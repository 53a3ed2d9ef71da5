// The forwarding as the Android side receives it: each call with its
// arguments in order, the pair texts, the account values the channel adds,
// and the calls that are dropped.

#include "analytics/TKSwitch.h"
#include "app/http/WebTextHelpers.h"
#include "tests/analytics/AnalyticsJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a TKSwitch against an embedded Java VM and compares the calls that arrive there, one text
// line per call, with the lines expected. The inherited sent() and sentAndClear() give the record,
// and EmbeddedJvm::clearCalls() cuts off set-up calls. The tk object remembers the channel and the
// account it was last given and adds them to later map events, so the order of calls inside a test
// matters. GoogleTest builds a new fixture, and so a new tk, for each test.
class TKSwitchJvm : public AnalyticsJvmFixture {
 protected:
  // Expected last argument of onInitQXData: the MD5 text of the unique id directly followed by the
  // MAC, with no separator. Swapping the two would give another digest.
  std::string digest() const { return md5_encode((std::string(UNIQUE_ID) + MAC).c_str()); }

  TKSwitch tk;
};

TEST_F(TKSwitchJvm, EachOperationCallsItsMethodWithArgumentsInOrder) {
  tk.onInitQX("qx-app", "20001", "group-1", "1");
  tk.onPlayerAccountQX("1", "阿明", "1234", "3");
  EmbeddedJvm::clearCalls();
  struct Case {
    const char* what;
    std::function<void(TKSwitch&)> call;
    std::string line;
  };
  // The rows share one tk and run from top to bottom, so moving a row can change what later rows
  // must expect. The onInitQX row leaves channel 20002, which returns as channelName in the
  // onRegisterQX row, and the onPlayerAccountQX row leaves Bo, 88 and 4 for the custom and paying
  // rows. In the onPlayerAccount row 201 games become level 100.
  const Case cases[] = {
      {"onInit", [](TKSwitch& t) { t.onInit("td-app", "20001"); }, "onInitTalkingData(td-app, 20001)"},
      {"onEvent", [](TKSwitch& t) { t.onEvent("统计次数1", {{"联机进入", "7"}}); },
       "onEventTalkingData(统计次数1, 联机进入,7)"},
      {"onPlayerAccount", [](TKSwitch& t) { t.onPlayerAccount("阿明", '1', 3, 1234, 201); },
       "onPlayerAccountTalkingData(3.1234;100;3;阿明;1)"},
      {"onInitQX", [](TKSwitch& t) { t.onInitQX("qx-app", "20002", "group-1", "0"); },
       "onInitQXData(0, 3, 未知, 未知, 未知, 20002, " + digest() + ")"},
      {"onPlayerAccountQX", [](TKSwitch& t) { t.onPlayerAccountQX("0", "Bo", "88", "4"); },
       "onPlayerAccountQXData(0, 0, Bo, 88, 未知, 4, 未知, 未知, 未知, 未知, 20002, 未知)"},
      {"onLoginOutQX drops its texts", [](TKSwitch& t) { t.onLoginOutQX("3600", "120"); },
       "onLoginOutQXData()"},
      {"onEventSingleQX", [](TKSwitch& t) { t.onEventSingleQX("6"); }, "onEventSingleQXData(6)"},
      {"onEventDoubleQX", [](TKSwitch& t) { t.onEventDoubleQX("6", "注册事件"); },
       "onEventDoubleQXData(6, 注册事件)"},
      {"onEventMapQX", [](TKSwitch& t) { t.onEventMapQX("80050", "功能按钮点击事件", {{"按钮类型", "签到"}}); },
       "onEventMapQXData(80050, 功能按钮点击事件, 按钮类型,签到)"},
      {"onCustomTimesEveQX adds the account",
       [](TKSwitch& t) {
         // The call writes the account values into the map it is handed, so it gets a named map.
         // Pairs come out in byte order of their keys, ASCII before Chinese.
         TKSwitch::EventMap map{{"登录渠道", "20002"}};
         t.onCustomTimesEveQX("80060", "游戏断线事件", map);
       },
       "onEventMapQXData(80060, 游戏断线事件, userId,88;userName,Bo;userType,4;登录渠道,20002)"},
      {"onCustomNumberEveQX adds the value",
       [](TKSwitch& t) {
         TKSwitch::EventMap map{{"版本号", "1.0.0"}};
         t.onCustomNumberEveQX("80020", "单次游戏时长(分)", "12", map);
       },
       "onEventMapQXData(80020, 单次游戏时长(分), userId,88;userName,Bo;userType,4;value,12;版本号,1.0.0)"},
      {"onRegisterQX",
       [](TKSwitch& t) { t.onRegisterQX("阿明", "2"); },
       "onEventMapQXData(6, 注册事件, channelName,20002;userCode,1;userId,未知;userName,阿明;userType,2)"},
      {"onPayShoppingQX",
       [](TKSwitch& t) { t.onPayShoppingQX("10001", "6.00", "prop6", "豆"); },
       "onEventMapQXData(60, 道具购买, areaName,未知;isAreaNew,0;isGameNew,0;isUserNew,0;itemId,prop6;"
       "itemName,豆;itemNum,1;itemType,未知;price,6.00;roomName,未知;serverId,未知;serverName,未知;"
       "type,10001;userId,88;userName,Bo;userType,4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.call(tk);
    EXPECT_THAT(sentAndClear(), ElementsAre(c.line));
  }
}

TEST_F(TKSwitchJvm, NothingIsSentForADurationOrAnEmptyText) {
  TKSwitch::EventMap empty;
  // One entry lacks its value, the other its key. Both are skipped when the pair text is built, so
  // the text is empty and the event is dropped.
  TKSwitch::EventMap blanks{{"a", ""}, {"", "b"}};
  tk.onLoginDurationQX("59");
  tk.onEvent("id", {});
  tk.onEvent("id", blanks);
  tk.onEventMapQX("80050", "name", blanks);
  tk.onCustomTimesEveQX("80050", "name", empty);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(empty.empty()) << "an empty map gets no account values";
}

TEST_F(TKSwitchJvm, TalkingDataDropsEmptyArgumentsTheChannelPassesThem) {
  // One empty argument is enough to drop a TalkingData call: each half of onInit is tried in turn,
  // and an empty event id stops onEvent although its pair is usable.
  tk.onInit("", "20001");
  tk.onInit("td-app", "");
  tk.onEvent("", {{"k", "v"}});
  EXPECT_THAT(sent(), IsEmpty());
  tk.onEventDoubleQX("", "");
  tk.onEventSingleQX("");
  tk.onInitQX("", "", "", "");
  EXPECT_THAT(sent(), ElementsAre("onEventDoubleQXData(, )", "onEventSingleQXData()",
                                  "onInitQXData(0, 3, 未知, 未知, 未知, , " + digest() + ")"));
}

TEST_F(TKSwitchJvm, TalkingDataEventsCarryTenEntriesTheChannelAll) {
  TKSwitch::EventMap map;
  for (char key = 'a'; key < 'a' + 12; ++key) map[std::string(1, key)] = "v";
  tk.onEvent("E", map);
  tk.onEventMapQX("80050", "N", map);
  EXPECT_THAT(sent(), ElementsAre("onEventTalkingData(E, a,v;b,v;c,v;d,v;e,v;f,v;g,v;h,v;i,v;j,v)",
                                  "onEventMapQXData(80050, N, a,v;b,v;c,v;d,v;e,v;f,v;g,v;h,v;i,v;j,v;"
                                  "k,v;l,v)"));
}

TEST_F(TKSwitchJvm, ACallersKeysKeepTheirValues) {
  tk.onPlayerAccountQX("1", "Bo", "88", "4");
  EmbeddedJvm::clearCalls();
  // Two of these keys collide with ones the call adds. An added value fills an absent key and does
  // not overwrite: userName stays caller and value stays mine, not 3, while userId and userType
  // come from the account.
  TKSwitch::EventMap map{{"userName", "caller"}, {"value", "mine"}, {"k", "v"}};
  tk.onCustomNumberEveQX("80021", "单次游戏盘数", "3", map);
  EXPECT_THAT(sent(), ElementsAre("onEventMapQXData(80021, 单次游戏盘数, k,v;userId,88;userName,caller;"
                                  "userType,4;value,mine)"));
  EXPECT_EQ(map.at("userId"), "88") << "the caller's map holds what was added";
}

TEST_F(TKSwitchJvm, AfterAnAccountTheMapsCarryItsValues) {
  // Both calls pass the flag 1, and the paying event then shows isAreaNew, isGameNew and isUserNew
  // as 1. With 0 in both, as in the first test's table, all three are 0.
  tk.onInitQX("qx", "20001", "g", "1");
  tk.onPlayerAccountQX("1", "Bo", "88", "4");
  EmbeddedJvm::clearCalls();
  TKSwitch::EventMap after{{"按钮类型", "商城"}};
  tk.onCustomTimesEveQX("80050", "功能按钮点击事件", after);
  tk.onPayShoppingQX("10001", "1.00", "p", "n");
  const std::vector<std::string> lines = sent();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "onEventMapQXData(80050, 功能按钮点击事件, userId,88;userName,Bo;userType,4;按钮类型,商城)");
  EXPECT_EQ(lines[1],
            "onEventMapQXData(60, 道具购买, areaName,未知;isAreaNew,1;isGameNew,1;isUserNew,1;itemId,p;"
            "itemName,n;itemNum,1;itemType,未知;price,1.00;roomName,未知;serverId,未知;serverName,未知;"
            "type,10001;userId,88;userName,Bo;userType,4)");
}

TEST_F(TKSwitchJvm, BeforeAnyAccountTheMapsHoldOnlyTheirOwnPairs) {
  TKSwitch::EventMap map{{"按钮类型", "商城"}};
  tk.onCustomTimesEveQX("80050", "功能按钮点击事件", map);
  // The empty name and type, and the channel that was never set, are left out of the pair text.
  // The event still goes out because userCode and userId have texts of their own.
  tk.onRegisterQX("", "");
  tk.onPayShoppingQX("10001", "1.00", "p", "n");
  EXPECT_THAT(sent(), ElementsAre("onEventMapQXData(80050, 功能按钮点击事件, 按钮类型,商城)",
                                  "onEventMapQXData(6, 注册事件, userCode,1;userId,未知)",
                                  "onEventMapQXData(60, 道具购买, areaName,未知;isAreaNew,0;isGameNew,0;"
                                  "isUserNew,0;itemId,p;itemName,n;itemNum,1;itemType,未知;price,1.00;"
                                  "roomName,未知;serverId,未知;serverName,未知;type,10001)"));
}

TEST_F(TKSwitchJvm, WithoutABridgeObjectEveryCallIsDroppedSilently) {
  // With no object to call, a call leaves neither a record nor a log line, unlike the failures in
  // the two tests below.
  setBridgeObject(EmbeddedJvm::env(), nullptr);
  LogCapture log;
  tk.onInit("td", "c");
  tk.onInitQX("qx", "c", "g", "1");
  tk.onLoginOutQX("", "");
  TKSwitch::EventMap map{{"k", "v"}};
  tk.onCustomTimesEveQX("80050", "n", map);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(log.texts(), IsEmpty());
}

TEST_F(TKSwitchJvm, AThreadTheVmDoesNotKnowIsRefusedAtGetEnv) {
  LogCapture log;
  // A new std::thread is not attached to the VM, so GetEnv has no environment for it. The join
  // makes the checks read the record and the log after the call has ended.
  std::thread([this] { tk.onInit("td", "c"); }).join();
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(log.texts(), ElementsAre("Failed to get the environment using GetEnv()"));
}

TEST_F(TKSwitchJvm, AMissingMethodIsLoggedAndDropped) {
  LogCapture log;
  JniMethodInfo record;
  // The class text has no say in the lookup: the same ignored/Class succeeds below with a method
  // that exists. The signature does count, as the next line shows with a known name and a wrong
  // (I)V.
  EXPECT_FALSE(getGlobalStaticMethodInfoRI(record, "ignored/Class", "onNoSuchData", "()V"));
  EXPECT_FALSE(getGlobalStaticMethodInfoRI(record, "", "onInitTalkingData", "(I)V"));
  EXPECT_EQ(record.env, nullptr);
  EXPECT_THAT(log.texts(), ElementsAre("Failed to find static method id of onNoSuchData",
                                       "Failed to find static method id of onInitTalkingData"));

  ASSERT_TRUE(getGlobalStaticMethodInfoRI(record, "ignored/Class", "onLoginOutQXData", "()V"));
  EXPECT_NE(record.methodID, nullptr);
  // The lookup hands over a local reference in classID, which its caller has to delete.
  record.env->DeleteLocalRef(record.classID);
}

TEST_F(TKSwitchJvm, ChineseTextCrossesBothWays) {
  tk.onEventDoubleQX("80030", "登录失败😀");
  EXPECT_THAT(sent(), ElementsAre("onEventDoubleQXData(80030, 登录失败😀)"));

  JNIEnv* env = EmbeddedJvm::env();
  struct Case {
    const char* bytes;
    const char* charset;
    const char* text;
  };
  const Case cases[] = {
      {"麻将😀", "UTF-8", "麻将😀"},
      {"\xc2\xe9\xbd\xab", "GBK", "麻将"},
      {"", "UTF-8", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charset);
    const jstring made = str2jstringRI(env, c.bytes, c.charset);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(jstring2stringRI(made), c.text);
    env->DeleteLocalRef(made);
  }
  // An unknown charset must give null and leave no Java exception pending, because most JNI calls
  // are not allowed while one is.
  EXPECT_EQ(str2jstringRI(env, "x", "no-such-charset"), nullptr);
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(jstring2stringRI(nullptr), "");
}

}  // namespace
