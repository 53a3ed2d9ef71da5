// The ruleset's main lobby over the Android side's settings store and
// calendar: the announcements open by themselves once a calendar day (and
// only when new), their count shows every time; the novice-task reward is
// asked for when the user information arrives and the task is done, and
// requested when the temporary session for it comes.
#include "tests/lobby/MainExFixture.h"

#include "lobby/entry/HttpManagerEx.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class MainExJvmTest : public MainExTest {
 protected:
  void SetUp() override {
    MainExTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    EmbeddedJvm::clearCalls();
  }
  static void today(int year, int month, int day) {
    EmbeddedJvm::script("GetCurCalendar",
                        (std::to_string(year) + "," + std::to_string(month) + "," + std::to_string(day) + ",10,0,0")
                            .c_str());
  }

  TempFolder data;
};

TEST_F(MainExJvmTest, TheAnnouncementsOpenByThemselvesOnceACalendarDay) {
  struct Row {
    int year, month, day;
    bool isNew;
    bool opens;
    int stored;
  };
  const Row rows[] = {
      {2026, 12, 28, true, true, 20261228},   // the first day
      {2026, 12, 28, true, false, 20261228},  // the same day again
      {2026, 12, 29, false, false, 20261228}, // a new day, nothing new
      {2026, 12, 29, true, true, 20261229},   // a new day with news
      {2027, 1, 1, true, true, 20270101},     // over the year's end
      {2026, 12, 31, true, false, 20270101},  // the clock set back
  };
  SysFunc::RemoveData(uiMainEx::ANNOUNCE_DAY_KEY);
  ExMain* main = runEx();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.year * 10000 + row.month * 100 + row.day);
    today(row.year, row.month, row.day);
    main->calls.clear();
    main->GetCfgGui("KW_ANNOUNCE_COUNT_BACK")->SetRender(FALSE);
    main->m_strPendingAnnounce = "<t>今日公告</t>";
    main->m_bPendingAnnounceNew = row.isNew;
    frame();
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowAnnoucement 1"), row.opens ? 1 : 0);
    EXPECT_EQ(SysFunc::LoadIntData(uiMainEx::ANNOUNCE_DAY_KEY), row.stored);
    EXPECT_TRUE(main->m_strPendingAnnounce.empty());
    EXPECT_TRUE(main->shown("KW_ANNOUNCE_COUNT_BACK"));
    EXPECT_EQ(main->text(main->GetCfgGui("KW_ANNOUNCE_COUNT")), std::to_string(main->m_lstAnnounce.size()));
  }
}

TEST_F(MainExJvmTest, ADoneTaskAsksForItsSessionAndTheSessionSendsTheRequest) {
  struct Row {
    int state;
    int collected;
    bool asks;
  };
  ExMain* main = runEx();
  for (const Row& row : {Row{1, 0, true}, Row{1, 1, false}, Row{0, 0, false}, Row{2, 0, false}}) {
    SCOPED_TRACE(std::to_string(row.state) + " " + std::to_string(row.collected));
    SysFunc::SaveIntData(HttpManagerEx::TaskStateKey().c_str(), row.state);
    SysFunc::SaveIntData(HttpManagerEx::TaskCollectedKey().c_str(), row.collected);
    GameDataCache::sharedCache()->setSessionPurpose(0);
    main->OnRespUserInfo();
    EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), row.asks ? uiMainEx::PURPOSE_TASK_REWARD : 0);
  }
  // A failed session only clears the purpose.
  GameDataCache::sharedCache()->setSessionPurpose(uiMainEx::PURPOSE_TASK_REWARD);
  EmbeddedJvm::clearCalls();
  main->OnRespTempSession(false);
  EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), 0);
  EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("领取提示")));
  // A session for another purpose sends nothing of the reward's.
  GameDataCache::sharedCache()->setSessionPurpose(1);
  main->OnRespTempSession(true);
  EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("领取提示")));
  // The reward's session reaches the request; with no game id it shows
  // the failure and sends nothing.
  LobbyDataCache::sharedCache()->setGameID("");
  GameDataCache::sharedCache()->setSessionPurpose(uiMainEx::PURPOSE_TASK_REWARD);
  main->OnRespTempSession(true);
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(领取提示"));
  EXPECT_EQ(GameDataCache::sharedCache()->getSessionPurpose(), 0);
}

}  // namespace
