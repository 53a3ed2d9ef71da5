// What the collector sends at once and keeps in the settings store: the
// send flag, new players by day, the first-time combinations, the account,
// pushDatas, and the stored counts a new collector puts back.

#include "analytics/CDataCollect.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "tests/analytics/AnalyticsJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixes the date the new-player tests run on. A test feeds TODAY to the calendar and stores a day
// number worked out from todayNumber(); the collector takes the distance between the two as the
// player's age in days, so both members must name the same date.
class CollectorJvm : public AnalyticsJvmFixture {
 protected:
  static constexpr const char* TODAY = "2026,12,28,10,30,0";
  static int todayNumber() { return GameDataCache::ChangeData(2026, 12, 28); }
};

// With the flag set, the category is the event id and the event and label are its one pair. Three
// calls stay silent: an empty label, a false flag, and 45%, which is none of 音乐's labels. 首登 does
// go out, although the catalogue gives 每日登陆 only the label NONE.
TEST_F(CollectorJvm, TheSendFlagSendsOneEventOfOnePair) {
  CDataCollect& collector = make();
  collector.pushTimes("音乐", "40%-60%", true, "");
  collector.pushTimes("每日登陆", "首登", true, "");
  collector.pushTimes("每日登陆", "", true, "") ;
  collector.pushTimes("每日登陆", "x", false, "");
  collector.pushTimes("音乐", "45%", true, "");
  EXPECT_THAT(sent(), ElementsAre("onEventTalkingData(统计次数2, 音乐,40%-60%)",
                                  "onEventTalkingData(统计次数1, 每日登陆,首登)"));
  // Sending at once leaves the label's count empty.
  EXPECT_EQ(count("统计次数2", "音乐", "40%-60%"), "");
}

TEST_F(CollectorJvm, ANewPlayerIsReportedOnItsFirstSecondFourthAndSeventhDay) {
  struct Case {
    int day;
    const char* category;
  };
  // day is the distance from the stored day number to today, not the number in the category's
  // name: 6 gives 第7日. 2 and 7 have no category, and -1 is a stored day that lies in the future.
  const Case cases[] = {{0, "新玩家行为(当日)"}, {1, "新玩家行为(隔日)"}, {2, nullptr},
                        {3, "新玩家行为(第3日)"}, {6, "新玩家行为(第7日)"}, {7, nullptr}, {-1, nullptr}};
  calendar(TODAY);
  CDataCollect& collector = make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // A distance of 3 is stored as today's number minus 3, so the calendar can stay put for all
    // cases.
    SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", todayNumber() - c.day);
    // The record of first-time combinations goes too, so that each case starts as a first login.
    SysFunc::RemoveData("KW_DATA_IS_NEWPLAYER_ONLY");
    EmbeddedJvm::clearCalls();
    LogCapture log;
    collector.TalKingDataNewPlayer("登录", "(登录成功)");
    // Logged for each distance, even where no category matches, hence the check before the branch.
    EXPECT_THAT(log.texts(), Contains("TK:TalKingDataNewPlayer:" + std::to_string(c.day)));
    if (!c.category) {
      EXPECT_THAT(sent(), IsEmpty());
      continue;
    }
    const std::string category = c.category;
    // One call gives two events, the plain one first. The label is the app version followed by the
    // given text.
    EXPECT_THAT(sent(), ElementsAre("onEventTalkingData(" + category + ", 登录,1.0.0(登录成功))",
                                    "onEventTalkingData(" + category + ", 首次登录,1.0.0(登录成功))"));
  }
}

// Three calls give five events: two for the first, one for the repeat, and two for the third,
// because another text makes another combination.
TEST_F(CollectorJvm, TheFirstTimeCombinationIsSentOnce) {
  calendar(TODAY);
  SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", todayNumber());
  CDataCollect& collector = make();
  collector.TalKingDataNewPlayer("启动", "(启动成功)");
  collector.TalKingDataNewPlayer("启动", "(启动成功)");
  collector.TalKingDataNewPlayer("启动", "(另一个)");
  EXPECT_THAT(sent(), ElementsAre("onEventTalkingData(新玩家行为(当日), 启动,1.0.0(启动成功))",
                                  "onEventTalkingData(新玩家行为(当日), 首次启动,1.0.0(启动成功))",
                                  "onEventTalkingData(新玩家行为(当日), 启动,1.0.0(启动成功))",
                                  "onEventTalkingData(新玩家行为(当日), 启动,1.0.0(另一个))",
                                  "onEventTalkingData(新玩家行为(当日), 首次启动,1.0.0(另一个))"));
  std::string combinations;
  ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_IS_NEWPLAYER_ONLY", combinations));
  // The record joins combinations with commas. Each is the 首次 event, the category and the label
  // run together without a separator.
  EXPECT_EQ(combinations, "首次启动新玩家行为(当日)1.0.0(启动成功),首次启动新玩家行为(当日)1.0.0(另一个)");
}

// Without a version the given text is dropped as well, so the label is empty rather than (启动成功),
// and the recorded combination ends with the category.
TEST_F(CollectorJvm, WithoutAVersionTheLabelIsEmptyAndNothingIsSent) {
  calendar(TODAY);
  EmbeddedJvm::device(2, "");
  SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", todayNumber());
  make().TalKingDataNewPlayer("启动", "(启动成功)");
  EXPECT_THAT(sent(), IsEmpty());
  std::string combinations;
  ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_IS_NEWPLAYER_ONLY", combinations));
  EXPECT_EQ(combinations, "首次启动新玩家行为(当日)") << "kept though nothing could be sent";
}

// An empty TalkingData id stops the events, but neither the log line nor the record of the
// first-time combination.
TEST_F(CollectorJvm, WithTalkingDataOffANewPlayerIsLoggedAndRecordedOnly) {
  calendar(TODAY);
  SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", todayNumber());
  CDataCollect& collector = make("", QX_ID);
  LogCapture log;
  collector.TalKingDataNewPlayer("启动", "(启动成功)");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(log.texts(), Contains("TK:TalKingDataNewPlayer:0"));
  std::string combinations;
  EXPECT_TRUE(SysFunc::LoadStringData("KW_DATA_IS_NEWPLAYER_ONLY", combinations));

  collector.onPlayerInfo("阿明", '1', 3, 1234, 10);
  EXPECT_THAT(sent(), ElementsAre("onPlayerAccountQXData(0, 1, 阿明, 1234, 未知, 3, 未知, 未知, 未知, 未知, , 未知)"))
      << "the channel still works with an empty TalkingData id";
}

// The account is the third and fourth arguments joined by a dot, 3.1234. The second argument comes
// back as the channel's second field and as TalkingData's last. The fifth is not passed on as
// given: 500 and 501 both arrive as 200, while 0 stays 0.
TEST_F(CollectorJvm, ThePlayerInfoReachesBothServicesWithTheFirstLoginFlagOnce) {
  CDataCollect& collector = make();
  collector.onPlayerInfo("阿明", '1', 3, 1234, 500);
  collector.onPlayerInfo("阿明", '0', 3, 1234, 501);
  EXPECT_THAT(sent(),
              ElementsAre("onPlayerAccountQXData(0, 1, 阿明, 1234, 未知, 3, 未知, 未知, 未知, 未知, , 未知)",
                          "onPlayerAccountTalkingData(3.1234;200;3;阿明;1)",
                          "onPlayerAccountQXData(0, 0, 阿明, 1234, 未知, 3, 未知, 未知, 未知, 未知, , 未知)",
                          "onPlayerAccountTalkingData(3.1234;200;3;阿明;0)"));
  EXPECT_EQ(SysFunc::LoadIntData("TDKEY_FIRST_LOGIN"), 1);

  // Dropping the shared collector lets make() build one from other ids. Without a channel id only
  // the TalkingData call is left, and the null name becomes an empty field.
  CDataCollect::resetShared();
  EmbeddedJvm::clearCalls();
  make(TALKINGDATA_ID, "").onPlayerInfo(nullptr, '1', 3, 1234, 0);
  EXPECT_THAT(sent(), ElementsAre("onPlayerAccountTalkingData(3.1234;0;3;;1)"));
}

// An event holds at most ten entries, and a map of more than twenty is refused whole instead of
// being cut. An entry goes out only if its value is not empty and at most 32 bytes long.
TEST_F(CollectorJvm, PushDatasSendsAtMostTwoEventsOfShortTexts) {
  const auto numbered = [](int from, int to, const std::string& value) {
    TKSwitch::EventMap map;
    // The zero keeps the keys in number order when they are sorted as text, k02 before k10, so
    // numbered(1, 10) equals the first ten entries of numbered(1, 20).
    for (int i = from; i <= to; ++i) map["k" + std::string(i < 10 ? "0" : "") + std::to_string(i)] = value;
    return map;
  };
  const std::string longest(32, 'v');
  struct Case {
    const char* what;
    const char* eventId;
    TKSwitch::EventMap map;
    std::vector<std::string> lines;
  };
  // Twelve entries, two of which drop out. The split into tens comes before the sifting: k01 to
  // k10 make the first event and lose k02, k11 and k12 make the second and lose k11. Sifting first
  // would leave ten entries and a single event.
  TKSwitch::EventMap mixed = numbered(1, 12, "v");
  mixed["k02"] = std::string(33, 'x');
  mixed["k11"] = "";
  const Case cases[] = {
      {"one event", "E", numbered(1, 2, "v"), {"onEventTalkingData(E, k01,v;k02,v)"}},
      {"ten entries, one event", "E", numbered(1, 10, longest),
       {"onEventTalkingData(E, " + TKSwitch::pairText(numbered(1, 10, longest)) + ")"}},
      {"twenty, two events", "E", numbered(1, 20, "v"),
       {"onEventTalkingData(E, " + TKSwitch::pairText(numbered(1, 10, "v")) + ")",
        "onEventTalkingData(E, " + TKSwitch::pairText(numbered(11, 20, "v")) + ")"}},
      {"twenty-one, none", "E", numbered(1, 21, "v"), {}},
      {"texts past 32 bytes left out", "E", mixed,
       {"onEventTalkingData(E, k01,v;k03,v;k04,v;k05,v;k06,v;k07,v;k08,v;k09,v;k10,v)",
        "onEventTalkingData(E, k12,v)"}},
      {"no qualifying entry", "E", numbered(1, 3, std::string(33, 'x')), {}},
      {"an empty event id", "", numbered(1, 2, "v"), {}},
      {"an empty map", "E", {}, {}},
  };
  CDataCollect& collector = make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    collector.pushDatas(c.eventId, c.map);
    EXPECT_EQ(sentAndClear(), c.lines);
  }
  collector.pushDatas(nullptr, numbered(1, 2, "v"));
  CDataCollect::resetShared();
  make("", QX_ID).pushDatas("E", numbered(1, 2, "v"));
  EXPECT_THAT(sent(), IsEmpty());
}

// Counts are stored under category|event|label and put back when the collector is made, so they
// have to be saved before make().
TEST_F(CollectorJvm, StoredCountsComeBackForTheCataloguesLabelsOnly) {
  SysFunc::SaveStringData("过渡时长1|启动->房间|1-2", "4");
  SysFunc::SaveStringData("过渡时长1|启动->房间|9-10", "5");
  SysFunc::SaveStringData("统计次数1|联机进入|TIMES", "7");
  CDataCollect& collector = make();
  EXPECT_EQ(count("过渡时长1", "启动->房间", "1-2"), "4");
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "7");
  collector.pushTimePoint1("启动");
  // 1.5 seconds fall into 1-2, so the restored 4 becomes 5: counting goes on from the stored
  // value.
  ManualTickClock::ms += 1500;
  collector.pushTimePoint1("房间");
  EXPECT_EQ(count("过渡时长1", "启动->房间", "1-2"), "5");
  std::string stray;
  EXPECT_TRUE(SysFunc::LoadStringData("过渡时长1|启动->房间|9-10", stray));
  EXPECT_EQ(stray, "5") << "a key of another label stays untouched";

  CDataCollect::resetShared();
  make("", QX_ID);
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "?") << "no catalogue, nothing read";
}

TEST_F(CollectorJvm, TheSceneIsStoredAsTheLastScene) {
  // The push itself writes the scene, without waiting for the app to go to the background.
  make().pushSceneFlow("联网");
  std::string scene;
  ASSERT_TRUE(SysFunc::LoadStringData("当前场景", scene));
  EXPECT_EQ(scene, "联网");
}

}  // namespace
