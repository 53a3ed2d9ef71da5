// The collector's counting in memory: labels and counters, the category
// search, first acts, the where-left mark and the operation path, table
// situations and the time points on a manual clock.

#include "analytics/CDataCollect.h"
#include "tests/analytics/CollectorFixture.h"

#include <gmock/gmock.h>

namespace {

using Counting = CollectorFixture;

TEST_F(Counting, PushTimesCountsByLabelOrByCounter) {
  struct Case {
    const char* what;
    const char* event;
    const char* label;
    const char* category;
    const char* countCategory;
    const char* countLabel;
    const char* after;
  };
  // One collector runs through all the rows, so their order matters: 联机进入 climbs from 1 to 3 and
  // the last row still finds 3. A counter event adds to TIMES whatever label comes with it, while
  // a label event counts only a label it lists, so 45% leaves 40%-60% at 1.
  const Case cases[] = {
      {"counter, no label, searched", "联机进入", nullptr, "", "统计次数1", "TIMES", "1"},
      {"counter, any label", "联机进入", "whatever", "", "统计次数1", "TIMES", "2"},
      {"counter in a given category", "联机进入", "", "统计次数1", "统计次数1", "TIMES", "3"},
      {"percent label", "音乐", "40%-60%", "", "统计次数2", "40%-60%", "1"},
      {"a label not in the list", "音乐", "45%", "", "统计次数2", "40%-60%", "1"},
      {"an empty label in label mode", "音乐", "", "", "统计次数2", "40%-60%", "1"},
      {"TIMES without buckets needs the label", "进房间取消", "", "", "统计次数9", "TIMES", ""},
      {"TIMES without buckets with it", "进房间取消", "TIMES", "", "统计次数9", "TIMES", "1"},
      {"room labels", "点击场", "3", "", "统计次数7", "3", "1"},
      {"searched past 统计次数9", "快速注册", "TIMES", "", "统计次数10", "TIMES", "1"},
      {"the wrong category", "快速注册", "TIMES", "统计次数4", "统计次数10", "TIMES", "1"},
      {"NONE is never counted", "每日登陆", "x", "", "统计次数1", "NONE", ""},
      {"no such event", "无此事件", "TIMES", "", "统计次数1", "TIMES", "3"},
  };
  make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The collector exists since make(), so this call returns the same one and its ids do not
    // matter.
    CDataCollect::sharedData("", false, "")->pushTimes(c.event, c.label, false, c.category);
    // An unknown event has no entry to read, so that row looks at 联机进入 to show that nothing else
    // was counted.
    const char* event = std::string(c.what) == "no such event" ? "联机进入" : c.event;
    EXPECT_EQ(count(c.countCategory, event, c.countLabel), c.after);
  }
}

TEST_F(Counting, TheSendFlagSendsInsteadOfCountingInLabelModeOnly) {
  CDataCollect& collector = make();
  // With the flag set, a listed label leaves as an event at once, so its count must stay unset.
  collector.pushTimes("音乐", "40%-60%", true, "");
  EXPECT_EQ(count("统计次数2", "音乐", "40%-60%"), "");
  collector.pushTimes("联机进入", "", true, "");
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "1") << "a counter counts whatever the flag";
}

TEST_F(Counting, MusicVolumeCountsItsPercentLabel) {
  CDataCollect& collector = make();
  // 55 falls into 40%-60%, and 100 still belongs to the top band. 101 and a text that is no number
  // fit no band, so 音效 stays at 1.
  collector.pushTimes_music("音乐", "55", false);
  collector.pushTimes_music("音效", "100", false);
  collector.pushTimes_music("音效", "101", false);
  collector.pushTimes_music("音效", "abc", false);
  EXPECT_EQ(count("统计次数2", "音乐", "40%-60%"), "1");
  EXPECT_EQ(count("统计次数2", "音效", "80%-100%"), "1");
}

TEST_F(Counting, ACountTextThatIsNoNumberStartsFromZero) {
  CDataCollect& collector = make();
  // findEntry hands out a const entry; the cast lets the test plant a count text that pushing
  // would not write.
  auto& entry = const_cast<TDD&>(*collector.findEntry("统计次数1", "联机进入"));
  entry.counts["TIMES"] = "x7";
  collector.pushTimes("联机进入", "", false, "");
  EXPECT_EQ(count("统计次数1", "联机进入", "TIMES"), "1");
}

TEST_F(Counting, NothingIsCountedWithTalkingDataOffOrWithoutTheFirstText) {
  CDataCollect& off = make("", QX_ID);
  off.pushTimes("联机进入", "", false, "");
  off.pushFirstAct("主场", "联网");
  off.pushSceneFlow("主场");
  off.pushSituation("换桌");
  off.pushTimePoint1("启动");
  // With the service off the catalogue is not even filled, so a push has nothing to find.
  EXPECT_THAT(off.getCatalogue(), ::testing::IsEmpty());

  // The ids are fixed when the collector is made, so switching the service on takes a new one.
  CDataCollect::resetShared();
  CDataCollect& on = make();
  on.pushTimes(nullptr, "TIMES", false, "");
  on.pushFirstAct(nullptr, "联网");
  on.pushFirstAct("主场", nullptr);
  on.pushSceneFlow(nullptr);
  on.pushSituation(nullptr);
  on.pushTimePoint1(nullptr);
  // Walks the whole catalogue, because a stray count could land under any category or label.
  for (const auto& [name, group] : on.getCatalogue()) {
    for (const auto& [key, entry] : group) {
      for (const auto& [label, value] : entry.counts) EXPECT_EQ(value, "") << key << " " << label;
    }
  }
}

TEST_F(Counting, OnlyTheFirstActOfASceneCounts) {
  CDataCollect& collector = make();
  collector.pushFirstAct("主场", "联网");
  collector.pushFirstAct("主场", "设置");
  EXPECT_EQ(count("统计行为", "主场第一", "联网"), "1");
  EXPECT_EQ(count("统计行为", "主场第一", "设置"), "");
  // An act the scene does not list leaves 主场 as the last counted scene, so the 单机 that follows is
  // still not a first act.
  collector.pushFirstAct("房间", "不是标签");
  collector.pushFirstAct("主场", "单机");
  EXPECT_EQ(count("统计行为", "主场第一", "单机"), "") << "an uncounted act in another scene changes nothing";
  // This act is listed, so 房间 becomes the last counted scene and 主场 may have a first act again.
  collector.pushFirstAct("房间", "商城");
  collector.pushFirstAct("主场", "单机");
  EXPECT_EQ(count("统计行为", "房间第一", "商城"), "1");
  EXPECT_EQ(count("统计行为", "主场第一", "单机"), "1");
  // An unknown scene does not end the turn of 主场 either, so 联网 stays at 1.
  collector.pushFirstAct("无此场景", "开始");
  collector.pushFirstAct("主场", "联网");
  EXPECT_EQ(count("统计行为", "主场第一", "联网"), "1");
}

TEST_F(Counting, TheWhereLeftMarkKeepsTheLastLabelledScene) {
  CDataCollect& collector = make();
  // Each labelled scene takes the mark from the one before. 启动 has no label here and leaves the
  // mark where it is, and 联网, the last one, ends up holding it.
  for (const char* scene : {"主场", "房间", "启动", "联网"}) collector.pushSceneFlow(scene);
  const char* labels[] = {"主场", "房间", "联网", "单机", "设置", "帮助", "商城"};
  for (const char* label : labels) {
    SCOPED_TRACE(label);
    EXPECT_EQ(count("统计行为", "在哪退出", label), std::string(label) == "联网" ? "1" : "");
  }
}

TEST_F(Counting, TheOperationPathMarksAWholePathAndStartsAgain) {
  CDataCollect& collector = make();
  const char* path = "启动->房间->退出";
  for (const char* scene : {"启动", "房间", "退出"}) collector.pushSceneFlow(scene);
  EXPECT_EQ(count("统计行为", "操作流程", path), "1");
  // This is a listed path too, but only the path actually walked is marked.
  EXPECT_EQ(count("统计行为", "操作流程", "启动->退出"), "");
  // Reaching 退出 ended the first path, so this scene begins a new one instead of extending it.
  collector.pushSceneFlow("启动");
  collector.pushSceneFlow("帮助");
  collector.pushSceneFlow("退出");
  EXPECT_EQ(count("统计行为", "操作流程", "启动->退出"), "1")
      << "a scene no path holds leaves the path so far";
  // Shares its beginning with 启动->房间->退出 and visits two scenes twice, so repeated scenes have to
  // stay in the path for it to be recognised.
  for (const char* scene : {"启动", "房间", "联网", "房间", "联网", "退出"}) collector.pushSceneFlow(scene);
  EXPECT_EQ(count("统计行为", "操作流程", "启动->房间->联网->房间->联网->退出"), "1");
}

TEST_F(Counting, TableChangesCountBeforeAStartACloseOrLeaving) {
  CDataCollect& collector = make();
  collector.pushSituation("开始");
  EXPECT_EQ(count("统计次数", "换桌到开始", "TIMES"), "") << "no change before";
  // Two changes before one start count once, and the start uses both up, so the 关闭 after it finds
  // no change.
  collector.pushSituation("换桌");
  collector.pushSituation("换桌");
  collector.pushSituation("开始");
  EXPECT_EQ(count("统计次数", "换桌到开始", "TIMES"), "1");
  collector.pushSituation("关闭");
  EXPECT_EQ(count("统计次数", "换桌退游戏", "TIMES"), "") << "the change count went back to 0";
  collector.pushSituation("换桌");
  // An unknown situation does not cancel the change that is waiting for its outcome.
  collector.pushSituation("别的");
  collector.pushSituation("退出游戏区");
  EXPECT_EQ(count("统计次数", "换桌退游场", "TIMES"), "1");
  collector.pushSituation("换桌");
  collector.pushSituation("关闭");
  EXPECT_EQ(count("统计次数", "换桌退游戏", "TIMES"), "1");
}

TEST_F(Counting, TimePointsBucketTheSecondsBetweenThem) {
  struct Case {
    double ms;
    const char* label;
  };
  // The lower bound belongs to a bucket: exactly 200 ms counts in 0.2-0.5, not in 0-0.2, and 1999
  // ms is still in 1-2.
  const Case cases[] = {{150, "0-0.2"}, {200, "0.2-0.5"}, {1999, "1-2"}, {7000, ">5"}};
  CDataCollect& collector = make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A label not counted yet holds no number, which atoi reads as 0, so the expected count
    // becomes 1.
    const std::string before = count("过渡时长1", "启动->房间", c.label);
    collector.pushTimePoint1("启动");
    ManualTickClock::ms += c.ms;
    collector.pushTimePoint1("房间");
    EXPECT_EQ(count("过渡时长1", "启动->房间", c.label), std::to_string(std::atoi(before.c_str()) + 1));
  }
}

TEST_F(Counting, AnEarlierStartIsKeptAndAStopEndsEveryPendingTransition) {
  CDataCollect& collector = make();
  collector.pushTimePoint1("进商");
  ManualTickClock::ms += 3500;
  // A second start must not restart the timing: 3500 + 100 ms gives 3.6 s and the label 3-4,
  // whereas counting from here would give 0-0.2.
  collector.pushTimePoint1("进商");
  ManualTickClock::ms += 100;
  collector.pushTimePoint1("显道");
  EXPECT_EQ(count("过渡时长1", "进商->显道", "3-4"), "1") << "timed from the first start";
  ManualTickClock::ms += 100;
  collector.pushTimePoint1("显道");
  EXPECT_EQ(count("过渡时长1", "进商->显道", "0-0.2"), "") << "no longer pending";

  // "显道" started "显道->点道" above; its stop comes much later.
  ManualTickClock::ms += 4000;
  // 4100 ms after the first 显道, which lands in 4-5.
  collector.pushTimePoint1("点道");
  EXPECT_EQ(count("过渡时长1", "显道->点道", "4-5"), "1");
}

TEST_F(Counting, PointsMatchWholeTransitionNamesAsSubstrings) {
  CDataCollect& collector = make();
  collector.pushTimePoint2("开始");
  EXPECT_EQ(count("过渡时长2", "开始->开始的回应", "0-0.1"), "1") << "a point that begins another times itself";
  // 开始 is also the start of 开始->换桌, which stays pending although the transition above has ended,
  // and 3 s falls into 1-5.
  ManualTickClock::ms += 3000;
  collector.pushTimePoint2("换桌");
  EXPECT_EQ(count("过渡时长2", "开始->换桌", "1-5"), "1");
  collector.pushTimePoint2("进游");
  ManualTickClock::ms += 4000;
  collector.pushTimePoint2("退游");
  EXPECT_EQ(count("过渡时长2", "进游->退游", "0-5"), "1");
  // The first stop ended this transition, so it needs a new start before it can be timed again.
  collector.pushTimePoint2("进游");
  ManualTickClock::ms += 5000;
  collector.pushTimePoint2("退游");
  EXPECT_EQ(count("过渡时长2", "进游->退游", "0-5"), "1") << "5 s or more has no label of its own";

  // Had this started 启动->房间, the stop 100 ms later would have been counted in 0-0.2.
  collector.pushTimePoint1("启");
  ManualTickClock::ms += 100;
  collector.pushTimePoint1("房间");
  EXPECT_EQ(count("过渡时长1", "启动->房间", "0-0.2"), "") << "a part of a name starts nothing";
}

TEST_F(Counting, ADiscardTimesItselfAndItsAnswerIsTheSamePoint) {
  CDataCollect& collector = make();
  // "出牌" starts "出牌->出牌的回应" and, as the name it begins, stops it at once.
  collector.pushTimePoint2("出牌");
  EXPECT_EQ(count("过渡时长2", "出牌->出牌的回应", "0-0.2"), "1");
  // An answer timed from 出牌 would land in 0.2-0.5, the label that has to stay uncounted below.
  ManualTickClock::ms += 300;
  collector.pushTimePoint2("出牌回应");
  collector.pushTimePoint2("出牌的回应");
  EXPECT_EQ(count("过渡时长2", "出牌->出牌的回应", "0-0.2"), "1");
  EXPECT_EQ(count("过渡时长2", "出牌->出牌的回应", "0.2-0.5"), "") << "nothing was pending";
}

TEST_F(Counting, TheTickCountsWrapIsCrossed) {
  CDataCollect& collector = make();
  ManualTickClock::ms = 4294967296.0 - 500;  // 2^32 ms: the 32-bit count wraps
  collector.pushTimePoint1("联网");
  // The start reads 2^32 - 500 and the stop reads 700 after the wrap. Only a difference taken
  // modulo 2^32 gives the true 1200 ms and the label 1-2; a wider subtraction would come out
  // negative.
  ManualTickClock::ms += 1200;
  collector.pushTimePoint1("登进");
  EXPECT_EQ(count("过渡时长1", "联网->登进", "1-2"), "1");
}

TEST_F(Counting, ThePaymentInterfaceIsKept) {
  CDataCollect& collector = make();
  EXPECT_EQ(collector.GetInterface_Type(), "");
  collector.SetInterface_Type("爱贝充值");
  EXPECT_EQ(collector.GetInterface_Type(), "爱贝充值");
  // Null clears the stored text; constructing a std::string from a null pointer is undefined
  // behaviour, so it has to be caught first.
  collector.SetInterface_Type(nullptr);
  EXPECT_EQ(collector.GetInterface_Type(), "");
}

TEST_F(Counting, TheCollectorIsMadeOnceAndOnlyGetMakesNone) {
  // TRUE as the second argument only asks for an existing collector, so before the first creation
  // the answer is null.
  EXPECT_EQ(CDataCollect::sharedData(TALKINGDATA_ID, true, QX_ID), nullptr);
  CDataCollect* made = CDataCollect::sharedData(TALKINGDATA_ID, false, QX_ID);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(CDataCollect::sharedData("", false, ""), made);
  EXPECT_EQ(CDataCollect::sharedData("", true, ""), made);
  EXPECT_FALSE(made->getCatalogue().empty()) << "the later ids are ignored";
}

}  // namespace
