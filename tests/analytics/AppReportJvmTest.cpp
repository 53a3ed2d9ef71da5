// The collector at the edges of the application's life: the first start
// and a start after a run that did not close, the day counters and the
// daily check, the close report in passes of ten pairs, the session report
// on the channel, and the counts kept while they cannot leave.

#include "analytics/CDataCollect.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/http/WebTextHelpers.h"
#include "tests/analytics/AnalyticsJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixes the calendar at 10:30:00 on 28 December 2026, so clock and date values are known numbers.
// Tests then move time in two independent ways: calendar() changes the date and time of day behind
// the day counters, while ManualTickClock drives the 30-second check and the session's minutes.
class AppReport : public AnalyticsJvmFixture {
 protected:
  void SetUp() override {
    AnalyticsJvmFixture::SetUp();
    GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "20001");
    calendar("2026,12,28,10,30,0");
  }

  static void start(CDataCollect& collector) {
    collector.onAppStart(TALKINGDATA_ID, QX_ID, "MH-QX-GROUP-01", "20001", "mistharbor");
  }

  static int stored(const char* key) { return SysFunc::LoadIntData(key); }

  // Reports only whether the load succeeded, so a test can tell a stored text from a missing one
  // whatever its value.
  static bool storedText(const std::string& key) {
    std::string value;
    return SysFunc::LoadStringData(key.c_str(), value);
  }

  // Builds the line expected when the channel starts. The flag is 1 on a first start and 0 once
  // the first game is marked, and the last field is the MD5 of the unique id directly followed by
  // the MAC address.
  std::string qxInit(int flag) const {
    return "onInitQXData(" + std::to_string(flag) + ", 3, 未知, 未知, 未知, 20001, " +
           md5_encode((std::string(UNIQUE_ID) + MAC).c_str()) + ")";
  }

  // The TalkingData events sent, without the others.
  static std::vector<std::string> events() {
    std::vector<std::string> lines = sent();
    // Keeps the lines that begin with the TalkingData event call, in the order they were sent, so
    // the init calls and the channel's session report do not disturb the comparison.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("onEventTalkingData(", 0) != 0; }),
                lines.end());
    return lines;
  }
};

TEST_F(AppReport, AFirstStartInitialisesBothServicesAndMarksTheFirstDay) {
  // The capture has to exist before the start, or the first-day line would already be gone.
  LogCapture log;
  start(make());
  // ElementsAre also fixes the order: the channel starts before TalkingData.
  EXPECT_THAT(sent(), ElementsAre(qxInit(1), "onInitTalkingData(MH-TD-0001, 20001)"));
  const int day = GameDataCache::ChangeData(2026, 12, 28);
  EXPECT_EQ(stored("TDKEY_FIRST_GAME"), 1);
  // The first day is kept as the day number from ChangeData, unlike TDKEY_DATE below, which holds
  // the date's digits: 2026 x 10000 + 12 x 100 + 28 = 20261228.
  EXPECT_EQ(stored("KW_DATA_IS_NEWPLAYER"), day);
  // 2 marks a run in progress and a close turns it into 1, so a start that finds 2 knows that the
  // last run did not close.
  EXPECT_EQ(stored("程序异常退出"), 2);
  EXPECT_EQ(stored("TDKEY_CLOCK"), 10 * 3600 + 30 * 60);
  EXPECT_EQ(stored("TDKEY_DATE"), 20261228);
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 0);
  EXPECT_THAT(log.texts(), Contains("TK:firstDay:" + std::to_string(day)));
}

TEST_F(AppReport, WithTalkingDataOffOnlyTheChannelStartsAndTheFirstGameIsMarked) {
  make("", QX_ID).onAppStart("", QX_ID, "g", "20001", "");
  EXPECT_THAT(sent(), ElementsAre(qxInit(1)));
  // The first game is marked even here, because the next channel start takes its flag from it.
  EXPECT_EQ(stored("TDKEY_FIRST_GAME"), 1);
  EXPECT_EQ(stored("程序异常退出"), 0);
  EXPECT_EQ(stored("KW_DATA_IS_NEWPLAYER"), 0);
}

TEST_F(AppReport, ARestartAfterARunThatDidNotCloseReportsItsLastScene) {
  struct Case {
    const char* scene;
    const char* pair;
  };
  // The stored scene goes into the pair, and DEF stands in when none is stored.
  const Case cases[] = {{"联网", "程序异常退出,场景_联网"}, {nullptr, "程序异常退出,场景_DEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    // The collector is one shared object, so dropping it while the stored keys stay plays the part
    // of a restart.
    CDataCollect::resetShared();
    SysFunc::SaveIntData("TDKEY_FIRST_GAME", 1);
    SysFunc::SaveIntData("KW_DATA_IS_NEWPLAYER", 5);
    SysFunc::SaveIntData("程序异常退出", 2);
    // The round before may have left its scene stored, which would hide the DEF case.
    SysFunc::RemoveData("当前场景");
    if (c.scene) SysFunc::SaveStringData("当前场景", c.scene);
    EmbeddedJvm::clearCalls();
    start(make());
    EXPECT_THAT(sent(), ElementsAre(qxInit(0), "onInitTalkingData(MH-TD-0001, 20001)",
                                    std::string("onEventTalkingData(异常统计, ") + c.pair + ")"));
    EXPECT_EQ(stored("KW_DATA_IS_NEWPLAYER"), 5) << "the first day stays";
  }
  CDataCollect::resetShared();
  SysFunc::SaveIntData("程序异常退出", 1);
  EmbeddedJvm::clearCalls();
  start(make());
  EXPECT_THAT(events(), IsEmpty()) << "after a clean close";
}

TEST_F(AppReport, StartAndResumeKeepTheDayCounters) {
  SysFunc::SaveIntData("TDKEY_DATE", 20261228);
  SysFunc::SaveIntData("TDKEY_DAY_DURATION", 900);
  calendar("2026,12,28,23,59,30");
  CDataCollect& collector = make();
  start(collector);
  // By seconds since midnight this would be 86370, but a start in the last minute of the day
  // stores 0.
  EXPECT_EQ(stored("TDKEY_CLOCK"), 0) << "within the minute 23:59";
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 900) << "the same date";

  calendar("2026,12,29,0,0,5");
  collector.onAppResume();
  EXPECT_EQ(stored("TDKEY_CLOCK"), 5);
  EXPECT_EQ(stored("TDKEY_DATE"), 20261229);
  // A new date drops the 900 seconds gathered on the day before.
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 0);

  CDataCollect::resetShared();
  SysFunc::SaveIntData("TDKEY_CLOCK", 77);
  // A fresh collector is needed here, because the ids count only when it is made.
  make("", QX_ID).onAppResume();
  EXPECT_EQ(stored("TDKEY_CLOCK"), 77) << "nothing while TalkingData is off";
}

TEST_F(AppReport, TheDailyCheckClosesTheDayAtTheLastMinuteOnce) {
  CDataCollect& collector = make();
  SysFunc::SaveIntData("TDKEY_CLOCK", 3600);
  SysFunc::SaveIntData("TDKEY_DAY_DURATION", 500);
  calendar("2026,12,28,23,59,10");
  collector.onUpdate();
  ManualTickClock::ms += 29999;
  collector.onUpdate();
  EXPECT_EQ(stored("TDKEY_CLOCK"), 3600) << "the first call only remembers the time, then 30 s";
  ManualTickClock::ms += 1;
  collector.onUpdate();
  // At 23:59 the check zeroes both the clock and the day's duration, here 3600 and 500.
  EXPECT_EQ(stored("TDKEY_CLOCK"), 0);
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 0);
  EXPECT_THAT(sent(), IsEmpty()) << "the channel has no duration call";

  // Play recorded after the day was closed has to survive a second check within the same minute.
  SysFunc::SaveIntData("TDKEY_DAY_DURATION", 40);
  calendar("2026,12,28,23,59,45");
  ManualTickClock::ms += 30000;
  collector.onUpdate();
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 40) << "the day is closed once";

  SysFunc::SaveIntData("TDKEY_CLOCK", 9);
  // A resume at 00:00:05 stores 5, whereas this check stores 0 rather than 15, and it leaves the
  // duration alone.
  calendar("2026,12,29,0,0,15");
  ManualTickClock::ms += 30000;
  collector.onUpdate();
  EXPECT_EQ(stored("TDKEY_CLOCK"), 0) << "past 23 the flag clears and the clock starts at 0";
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 40);

  CDataCollect::resetShared();
  SysFunc::SaveIntData("TDKEY_CLOCK", 9);
  calendar("2026,12,29,23,59,0");
  CDataCollect& off = make("", "");
  off.onUpdate();
  ManualTickClock::ms += 60000;
  off.onUpdate();
  EXPECT_EQ(stored("TDKEY_CLOCK"), 9) << "nothing with both services off";
}

TEST_F(AppReport, AReportIsSentInPassesOfTenPairsLastValueFirst) {
  CDataCollect& collector = make();
  CDataCollect::ReportMap wide;
  // Two digits keep the sorted order equal to the number order; without the padding k2 would come
  // after k19.
  for (int i = 0; i < 25; ++i) wide["k" + std::string(i < 10 ? "0" : "") + std::to_string(i)] = {"v"};
  collector.submit("E", wide);
  std::vector<std::string> lines = sentAndClear();
  ASSERT_EQ(lines.size(), 3u);
  // Nine separators mean ten pairs, so 25 keys leave in passes of 10, 10 and 5.
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ';'), 9);
  EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ';'), 9);
  EXPECT_EQ(lines[2], "onEventTalkingData(E, k20,v;k21,v;k22,v;k23,v;k24,v)");

  // A pass takes the last value of each key that still has one: b gives 3, 2 and 1, c is spent
  // after the first pass, and a, with no values, never appears.
  CDataCollect::ReportMap deep{{"a", {}}, {"b", {"1", "2", "3"}}, {"c", {"x"}}};
  collector.submit("E", deep);
  EXPECT_THAT(sentAndClear(), ElementsAre("onEventTalkingData(E, b,3;c,x)", "onEventTalkingData(E, b,2)",
                                          "onEventTalkingData(E, b,1)"));
  // Sending takes the values out of the caller's map, so the same map cannot be submitted again
  // for the same result.
  EXPECT_TRUE(deep.at("b").empty());

  // A pass holds at most one value per key, so 25 values under one key need 25 passes.
  CDataCollect::ReportMap many{{"k", std::vector<std::string>(25, "v")}};
  collector.submit("E", many);
  EXPECT_EQ(sentAndClear(), std::vector<std::string>(25, "onEventTalkingData(E, k,v)"));

  CDataCollect::ReportMap one{{"k", {"v"}}};
  collector.submit("", one);
  CDataCollect::ReportMap none;
  collector.submit("E", none);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(AppReport, CountsBecomePairsByModeAtClose) {
  CDataCollect& collector = make();
  // The category decides how a count is written, so the loops pick counts that land in different
  // forms: an exact number, a range, an open end or repeated events.
  for (int i = 0; i < 2; ++i) collector.pushTimes("音乐", "40%-60%", false, "");
  for (int i = 0; i < 7; ++i) collector.pushTimes("联机进入", "", false, "");
  for (int i = 0; i < 600; ++i) collector.pushTimes("单机进入", "", false, "");
  collector.pushTimes("游客登陆", "", false, "");
  for (int i = 0; i < 3; ++i) collector.pushTimes("点击场", "4", false, "");
  for (int i = 0; i < 12; ++i) collector.pushTimes("进入帮助", "", false, "");
  collector.pushTimes("显示公告", "", false, "");
  collector.onAppClose();
  const std::vector<std::string> lines = events();
  // Here the label is joined to the event name, and the count 2 becomes the range 2-5.
  EXPECT_THAT(lines, Contains("onEventTalkingData(统计次数2, 音乐40%-60%,2-5)"));
  // In this category 1 and 7 stay exact, while 600 falls under the open end.
  EXPECT_THAT(lines, Contains("onEventTalkingData(统计次数1, 单机进入,>=500;游客登陆,1;联机进入,7)"));
  // A room count is spent as that many events with the room as the value, so three pushes give
  // three equal lines.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "onEventTalkingData(统计次数7, 点击场,4)"), 3);
  EXPECT_THAT(lines, Contains("onEventTalkingData(统计次数4, 显示公告,1-2;进入帮助,10-20)"));
  // Three of these lines come from 统计次数7 and one from each of the other three categories.
  EXPECT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
}

TEST_F(AppReport, FirstActsOfOneSceneAreSentAsOneEventEach) {
  CDataCollect& collector = make();
  // Taking turns between two scenes makes each act a first one again, so three rounds leave both
  // counts at 3.
  for (int i = 0; i < 3; ++i) {
    collector.pushFirstAct("主场", "联网");
    collector.pushFirstAct("房间", "商城");
  }
  collector.pushSceneFlow("帮助");
  collector.onAppClose();
  // A count of 3 becomes three equal values and so three passes. The scene left last has a single
  // value and appears in the first pass only.
  EXPECT_THAT(events(), ElementsAre("onEventTalkingData(统计行为, 主场第一,联网;在哪退出,帮助;房间第一,商城)",
                                    "onEventTalkingData(统计行为, 主场第一,联网;房间第一,商城)",
                                    "onEventTalkingData(统计行为, 主场第一,联网;房间第一,商城)"));
}

TEST_F(AppReport, TheSessionReportCarriesMinutesGamesAndTheDaysPlay) {
  CDataCollect& collector = make();
  start(collector);
  // Written after the start, which has just set the day's duration to 0.
  SysFunc::SaveIntData("TDKEY_DAY_DURATION", 100);
  EmbeddedJvm::clearCalls();
  // One millisecond short of a minute, so the report says 0: minutes are rounded down.
  ManualTickClock::ms += 59999;
  collector.AddGameTimes();
  collector.AddGameTimes();
  calendar("2026,12,28,10,40,0");
  collector.onAppClose();
  EXPECT_THAT(sentAndClear(),
              ElementsAre("onEventMapQXData(80020, 单次游戏时长(分), value,0;版本号,1.0.0;登录渠道,20001)",
                          "onEventMapQXData(80021, 单次游戏盘数, value,2;版本号,1.0.0;登录渠道,20001)",
                          "onLoginOutQXData()"));
  // From 10:30 to 10:40 are 600 seconds, added to the 100 already stored.
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 100 + 600);
  EXPECT_EQ(stored("程序异常退出"), 1);

  ManualTickClock::ms += 120000;
  // Earlier than the clock already stored, which would make the stretch negative.
  calendar("2026,12,28,10,0,0");
  collector.onAppClose();
  EXPECT_THAT(sentAndClear(),
              ElementsAre("onEventMapQXData(80020, 单次游戏时长(分), value,2;版本号,1.0.0;登录渠道,20001)",
                          "onEventMapQXData(80021, 单次游戏盘数, value,0;版本号,1.0.0;登录渠道,20001)",
                          "onLoginOutQXData()"));
  EXPECT_EQ(stored("TDKEY_DAY_DURATION"), 700) << "a stretch before the clock counts 0";
}

TEST_F(AppReport, ACloseWithoutNetworkStoresTheCountsAndALaterOneSendsThemOnce) {
  CDataCollect& collector = make();
  for (int i = 0; i < 7; ++i) collector.pushTimes("联机进入", "", false, "");
  collector.pushSceneFlow("房间");
  // This answer plays a phone without network; the later one, beginning with 1, brings the network
  // back.
  EmbeddedJvm::script("GetCurNet", "0,0,4");
  EmbeddedJvm::clearCalls();
  collector.onAppClose();
  EXPECT_THAT(events(), IsEmpty());
  // The stored key joins category, event and label with bars.
  EXPECT_TRUE(storedText("统计次数1|联机进入|TIMES"));
  EXPECT_TRUE(storedText("统计行为|在哪退出|房间"));
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "7") << "kept in memory as well";

  // Only the last scene keeps the mark, so this empties 房间 in memory. Its stored text then has to
  // go as well, or a later run would report a scene that no longer holds.
  collector.pushSceneFlow("帮助");
  EmbeddedJvm::script("GetCurNet", "1,4,4");
  collector.onAppClose();
  EXPECT_THAT(events(), ElementsAre("onEventTalkingData(统计次数1, 联机进入,7)",
                                    "onEventTalkingData(统计行为, 在哪退出,帮助)"));
  EXPECT_FALSE(storedText("统计次数1|联机进入|TIMES"));
  EXPECT_FALSE(storedText("统计行为|在哪退出|房间")) << "a label emptied since is no longer stored";
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "");

  EmbeddedJvm::clearCalls();
  collector.onAppClose();
  EXPECT_THAT(events(), IsEmpty()) << "sent once";
}

TEST_F(AppReport, StoredCountsOfAnEarlierRunAreReportedOnce) {
  // Left by an earlier run: the 4 is added to this run's single push, and 5 is reported.
  SysFunc::SaveStringData("统计次数1|联机进入|TIMES", "4");
  CDataCollect& collector = make();
  collector.pushTimes("联机进入", "", false, "");
  collector.onAppClose();
  EXPECT_THAT(events(), ElementsAre("onEventTalkingData(统计次数1, 联机进入,5)"));
  // Once sent, the stored text is removed so that the next run does not count it again.
  EXPECT_FALSE(storedText("统计次数1|联机进入|TIMES"));
}

TEST_F(AppReport, ACloseWithNoBridgeObjectKeepsTheCountsForALaterClose) {
  CDataCollect& collector = make();
  for (int i = 0; i < 3; ++i) collector.pushTimes("联机进入", "", false, "");
  // Without the Java object no call can leave, so the close must not treat the counts as sent.
  setBridgeObject(EmbeddedJvm::env(), nullptr);
  collector.onAppClose();
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "3");

  EmbeddedJvm::installAndRegister(data.path());
  EmbeddedJvm::clearCalls();
  collector.onAppClose();
  EXPECT_THAT(events(), ElementsAre("onEventTalkingData(统计次数1, 联机进入,3)"));
  EmbeddedJvm::clearCalls();
  collector.onAppClose();
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(AppReport, WithTalkingDataOffACloseReportsTheSessionOnly) {
  CDataCollect& collector = make("", QX_ID);
  collector.onAppClose();
  EXPECT_THAT(sent(), ElementsAre(::testing::StartsWith("onEventMapQXData(80020"),
                                  ::testing::StartsWith("onEventMapQXData(80021"), "onLoginOutQXData()"));
  // The close marker belongs to TalkingData, so with that service off even a clean close does not
  // write 1.
  EXPECT_EQ(stored("程序异常退出"), 0);
}

}  // namespace
