// The play-time service on a hand-moved tick clock, a recording view of the
// main lobby's widgets and the Android side's settings store: the warning
// timeline over a day's budget and beyond it, the stop prompt before a new
// game, the reports (accepted, lost, refused sessions), the unreported
// minutes kept across a restart (restored within four hours of the same
// day, capped so they never spill into the hour) and the real-name fill-in
// with its time-out. The real name and the identity number reach no log.
#include "lobby/entry/CDefend.h"

#include "tests/app/AppJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/client/RecordingView.h"
#include "tests/GUI/Source/ManualTickClock.h"

#include "app/caches/GameConfigText.h"
#include "app/start/ILobby.h"
#include "GUI/Source/GuiHelpers.h"
#include "table/widgets/uiMessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* REAL_NAME = "张小明";
constexpr const char* ID_NUMBER = "110101199003074514";

// Seconds since the epoch of a local date and time.
long LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_hour = hour;
  date.tm_min = minute;
  date.tm_isdst = -1;
  return static_cast<long>(std::mktime(&date));
}

class DefendTest : public AppJvmFixture {
 protected:
  void SetUp() override {
    AppJvmFixture::SetUp();
    previousClock = SetTickClock(&ManualTickClock::Read);
    ManualTickClock::ms = 0;
    GetTickCount();
    // Requests go nowhere: the service's answers are handed in by the cases.
    game().setConfigText(GameConfigText::DefendPlayerInfoUrl, "http://127.0.0.1:9/info?n=%s&b=%s");
    game().setConfigText(GameConfigText::DefendSupplyUrl, "http://127.0.0.1:9/supply?%s%s%s%s%s%s%s");
    lobby().setNumericID(4567);
    lobby().setBrandID(3);
    lobby().setEprotected(1);
    lobby().setElimited(0);
    ASSERT_TRUE(box.Create("box", 400, 200, nullptr, nullptr));
    box.SetVisible(FALSE);
    view.widgets = &widgets;
    defend.SetGameView(&view);
  }
  void TearDown() override {
    SetTickClock(previousClock);
    AppJvmFixture::TearDown();
  }

  // Counts the seconds one frame a second, collecting each warning the
  // table would show (and clearing it as the table does).
  std::vector<std::pair<int, std::string>> play(int seconds) {
    std::vector<std::pair<int, std::string>> shown;
    for (int i = 0; i < seconds; ++i) {
      defend.OnUpdate(1.0f);
      if (defend.IsShowDefendTips()) {
        shown.emplace_back(static_cast<int>(defend.GetOnlineSeconds()), defend.GetDefendTipsMsg());
        defend.SetBDefendTips(false);
      }
    }
    return shown;
  }
  void startGame() {
    defend.SetDefend();
    ASSERT_TRUE(defend.ShowDefend());
    defend.OnUpdate(0);  // the first frame sets the day's reset
    defend.OnStartTiming();
  }

  TickClock previousClock = nullptr;
  uiMessageBox box;
  std::map<std::string, GUI*> widgets{{"KW_MSGBOX_HINT", &box}};
  RecordingView view;
  CDefend defend;
  LogCapture log;
};

TEST_F(DefendTest, TheWarningsFollowTheRemainingBudgetOnceEachThenEveryQuarterHourBeyondIt) {
  startGame();
  const auto shown = play(18000 + 1800);
  const std::string fatigue = CDefend::WarningText(1);
  EXPECT_THAT(shown, ElementsAre(std::pair<int, std::string>{3601, "您累计在线时间已满1小时。"},
                                 std::pair<int, std::string>{7201, "您累计在线时间已满2小时。"},
                                 std::pair<int, std::string>{10801, "您累计在线时间已满3小时。"},
                                 std::pair<int, std::string>{12601, fatigue},
                                 std::pair<int, std::string>{14401, fatigue},
                                 std::pair<int, std::string>{16201, fatigue},
                                 std::pair<int, std::string>{18001, CDefend::WarningText(0)},
                                 std::pair<int, std::string>{18900, CDefend::WarningText(0)},
                                 std::pair<int, std::string>{19800, CDefend::WarningText(0)}));
}

TEST_F(DefendTest, NothingCountsWhileDisabledOrBetweenGames) {
  struct Row {
    const char* name;
    int protectedFlag, limitedFlag;
    bool start;
    bool enabled;
    bool hint;  // the notice for users not yet protected
  };
  const Row rows[] = {
      {"not yet protected", 0, 1, true, true, true},
      {"protected, not limited", 1, 0, true, true, false},
      {"protected and limited", 1, 1, true, false, false},
      {"no game started", 1, 0, false, true, false},
  };
  for (const Row& row : rows) {
    CDefend fresh;
    fresh.SetGameView(&view);
    view.clear();
    lobby().setEprotected(row.protectedFlag);
    lobby().setElimited(row.limitedFlag);
    fresh.SetDefend();
    EXPECT_EQ(fresh.ShowDefend(), row.enabled) << row.name;
    EXPECT_EQ(!view.lines("render").empty() && view.lines("render").front() == "render KW_DEFEND_BOX_HINT 1", row.hint)
        << row.name;
    fresh.OnUpdate(0);  // the first frame sets the day's reset
    if (row.start) fresh.OnStartTiming();
    for (int i = 0; i < 5; ++i) fresh.OnUpdate(1.0f);
    EXPECT_EQ(fresh.GetOnlineSeconds(), row.enabled && row.start ? 5.0f : 0.0f) << row.name;
  }
  // A player-information request that cannot be sent disables the service.
  game().setConfigText(GameConfigText::DefendPlayerInfoUrl, "");
  CDefend unsent;
  lobby().setEprotected(1);
  lobby().setElimited(0);
  unsent.SetDefend();
  EXPECT_FALSE(unsent.ShowDefend());
}

TEST_F(DefendTest, AnAcceptedReportMovesTheSecondsAndALostOneIsSentAgain) {
  struct SessionLobby final : ILobby {
    int sessions = 0;
    int LoadSession() override { return ++sessions; }
  } sessions;
  g_lpLobby = &sessions;
  startGame();
  play(3600);
  EXPECT_EQ(sessions.sessions, 0) << "an hour is not yet more than an hour";
  play(1);
  ASSERT_TRUE(defend.IsReportInFlight());
  EXPECT_EQ(sessions.sessions, 1);
  EXPECT_EQ(game().getSessionPurpose(), 6);

  // No session answer for 30 seconds: the 31st drops it and sends anew.
  play(30);
  EXPECT_EQ(sessions.sessions, 1);
  play(1);
  EXPECT_EQ(sessions.sessions, 2);
  EXPECT_TRUE(defend.IsReportInFlight());

  // A refused session drops it too; the next second sends anew.
  defend.OnRespTempSession(false);
  EXPECT_FALSE(defend.IsReportInFlight());
  play(1);
  EXPECT_EQ(sessions.sessions, 3);
  ASSERT_TRUE(defend.IsReportInFlight());
  g_lpLobby = nullptr;

  // Accepted: the reported whole minutes leave the count and the budget
  // alike, so the remaining budget stays.
  const float online = defend.GetOnlineSeconds();
  const int remaining = defend.GetBudgetSeconds() - static_cast<int>(online);
  defend.OnRespTempSession(true);
  defend.ParseDefendBackInfo();
  const int reported = static_cast<int>(online) / 60 * 60;
  EXPECT_FLOAT_EQ(defend.GetOnlineSeconds(), online - static_cast<float>(reported));
  EXPECT_EQ(defend.GetBudgetSeconds(), CDefend::DAY_BUDGET - reported);
  EXPECT_EQ(defend.GetBudgetSeconds() - static_cast<int>(defend.GetOnlineSeconds()), remaining);
  EXPECT_FALSE(defend.IsReportInFlight());
}

TEST_F(DefendTest, UnreportedMinutesAreRestoredWithinFourHoursOfTheSameDayAndCappedWhenStored) {
  struct Row {
    const char* name;
    int stored;  // month, day, hour, minutes packed
    int serverHour;
    int restored;
  };
  const Row rows[] = {
      {"two hours later", 12211435, 16, 2100},
      {"four hours later", 12211435, 18, 2100},
      {"five hours later", 12211435, 19, 0},
      {"another day", 12201435, 16, 0},
  };
  for (const Row& row : rows) {
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_4567", row.stored);
    CDefend fresh;
    fresh.SaveDefendPlayerInfo(0, 0, 0, LocalTime(2026, 12, 21, row.serverHour, 5));
    EXPECT_FLOAT_EQ(fresh.GetOnlineSeconds(), static_cast<float>(row.restored)) << row.name;
  }

  // 120 continuous minutes leave 3 hours of budget.
  CDefend tired;
  tired.SaveDefendPlayerInfo(0, 120, 0, LocalTime(2026, 12, 21, 16, 5));
  EXPECT_EQ(tired.GetBudgetSeconds(), 10800);

  struct Stored {
    int played;
    int value;
  };
  for (const Stored row : {Stored{2100, 12211635}, Stored{5999, 12211699}, Stored{7000, 12211699}}) {
    startGame();
    defend.SaveDefendPlayerInfo(0, 0, 0, LocalTime(2026, 12, 21, 16, 5));
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_4567", 0);
    play(row.played);
    defend.OnStopTiming();
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_4567"), row.value) << row.played;
    defend = CDefend();
    defend.SetGameView(&view);
  }
}

TEST_F(DefendTest, TheStopPromptShowsWhenLittleBudgetRemainsSinceARecentReport) {
  struct Row {
    const char* name;
    int played;
    double laterMs;  // since the base second
    bool over;
    bool prompt;
  };
  const Row rows[] = {
      {"more than two hours left", 18000 - 7201, 0, false, false},
      {"two hours left", 18000 - 7200, 0, true, true},
      {"five hours since the last report", 18000 - 7200, 18000.0 * 1000, false, false},
  };
  for (const Row& row : rows) {
    CDefend fresh;
    fresh.SetGameView(&view);
    view.clear();
    fresh.SetDefend();
    fresh.OnUpdate(0);
    fresh.OnStartTiming();
    for (int i = 0; i < row.played; ++i) fresh.OnUpdate(1.0f);
    ManualTickClock::ms += row.laterMs;
    EXPECT_EQ(fresh.IsDefendOverTimes(), row.over) << row.name;
    EXPECT_EQ(!view.lines("render").empty() && view.lines("render").back() == "render KW_DEFEND_STOPGAME_HINT 1",
              row.prompt)
        << row.name;
  }
}

TEST_F(DefendTest, TheRealNameFillInWaitsTenSecondsAndKeepsTheTextsOutOfTheLog) {
  startGame();
  EXPECT_FALSE(defend.OnRealName("", ID_NUMBER));
  EXPECT_TRUE(box.IsVisible());
  EXPECT_EQ(view.model["KW_TEXT_HINT"].text, "请输入姓名和身份证号！");
  box.SetVisible(FALSE);

  ASSERT_TRUE(defend.OnRealName(REAL_NAME, ID_NUMBER));
  EXPECT_EQ(view.model["KW_LOADING_ANI"].visible, 1);
  EXPECT_EQ(view.model["KW_LOADING_TIP"].text, "实名认证中，请稍后...");
  ManualTickClock::ms += 9999;
  defend.OnUpdate(0);
  EXPECT_FALSE(box.IsVisible()) << "still waiting";
  ManualTickClock::ms += 1;
  defend.OnUpdate(0);
  EXPECT_EQ(view.model["KW_LOADING_ANI"].visible, 0);
  EXPECT_TRUE(box.IsVisible());
  EXPECT_EQ(view.model["KW_TITLE_HINT"].text, "实名认证");
  EXPECT_EQ(view.model["KW_TEXT_HINT"].text, "请求超时。");
  box.SetVisible(FALSE);

  // An answer in time hides the wait and, when accepted, the fill-in box.
  ASSERT_TRUE(defend.OnRealName(REAL_NAME, ID_NUMBER));
  view.clear();
  EXPECT_TRUE(defend.OnResRealName(true, "认证成功"));
  EXPECT_EQ(view.model["KW_DEFEND_CHECK_NAME_BOX"].visible, 0);
  EXPECT_EQ(view.model["KW_TEXT_HINT"].text, "认证成功");
  ManualTickClock::ms += 20000;
  box.SetVisible(FALSE);
  defend.OnUpdate(0);
  EXPECT_FALSE(box.IsVisible()) << "no time-out after the answer";

  for (const std::string& line : log.texts()) {
    EXPECT_THAT(line, Not(HasSubstr(REAL_NAME)));
    EXPECT_THAT(line, Not(HasSubstr(ID_NUMBER)));
  }
}

}  // namespace
