// The main lobby's frame on the recording root: creation, the 41 start-up
// steps one a frame, the music once per process, the login at step 30
// with and without an account to resume, the cancel-wait button, the
// per-frame arrows, the room-count refresh, the pending announcement, the
// join hint and the periodic matches' second tick with its calibration.
#include "tests/lobby/MainFixture.h"

#include "app/flow/ISceneFlow.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

// A key with no widget counts as hidden, so a false result cannot tell a missing widget from one
// that is not rendered.
bool Shown(RecordingMain* main, const char* key) {
  GUI* widget = main->GetCfgGui(key);
  return widget && widget->IsRender();
}

// Both ends are included: Range(0, 40) holds 41 numbers. `to` must not lie below from - 1, as a
// negative length would turn into a huge size_t.
std::vector<int> Range(int from, int to) {
  std::vector<int> out(static_cast<std::size_t>(to - from + 1));
  std::iota(out.begin(), out.end(), from);
  return out;
}

TEST_F(MainTest, CreationMarksTheSignInShowsTheUserAndBuildsTheMainGroup) {
  struct Case {
    bool todaySigned;
    const char* blink;
  };
  for (const Case c : {Case{false, "ShowSigninBlink 1"}, Case{true, "ShowSigninBlink 0"}}) {
    SCOPED_TRACE(c.blink);
    // The flag is static and must be set before runMain(), because the sign-in blink is among the
    // calls recorded during creation.
    RecordingMain::todaySigned = c.todaySigned;
    RecordingMain* main = runMain()->main();
    ASSERT_NE(main, nullptr);
    // Guards the begin() + 3 below: with fewer calls the copied range would run past the end.
    ASSERT_GE(main->calls.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(main->calls.begin(), main->calls.begin() + 3),
                ElementsAre(c.blink, "ShowDefaultUserInfo", "UpdateMainGroup"));
    EXPECT_FALSE(Shown(main, "KW_LOADING_BACK"));
  }
}

TEST_F(MainTest, TheStartUpStepsRunOneAFrameOverTheFirst41Frames) {
  MainScene* lobby = runMain();
  RecordingMain* main = lobby->main();
  // Counts whatever runMain() has already run, so the next check measures only the ten frames that
  // follow.
  const std::size_t first = main->steps.size();
  frames(10);
  EXPECT_EQ(main->steps.size(), first + 10);
  // Seventy frames in all, well past the last step, so the exact list also proves that no step
  // repeats and none follows step 40.
  frames(60);
  EXPECT_THAT(main->steps, ElementsAreArray(Range(0, 40)));
  EXPECT_EQ(main->GetStartupStep(), 40);
}

TEST_F(MainTest, TheLobbyMusicStartsOncePerProcessAtStepFive) {
  RecordingMain* main = runMain()->main();
  // Four frames stop short of step five and two more pass it, which brackets the start of the
  // music without fixing the exact frame.
  frames(4);
  EXPECT_TRUE(main->music.empty());
  frames(2);
  EXPECT_THAT(main->music, ElementsAre("MainMenu.LiangZhu loop"));
  // Without the settings store, the saving switch reads "0" and the volume "33".
  ASSERT_EQ(main->volumes.size(), 1u);
  EXPECT_FLOAT_EQ(main->volumes[0], 0.33f);
  // This static flag outlives the screen. Once it is false, the second screen below runs through
  // all its steps without touching music or volume.
  EXPECT_FALSE(uiMain::ms_bLobbyMusic);

  RecordingMain* again = runMain()->main();
  frames(45);
  EXPECT_TRUE(again->music.empty());
  EXPECT_TRUE(again->volumes.empty());
}

// Each row sets the channel, the address and the flow step anew, since all three live in shared
// singletons and would otherwise carry over from the row before.
TEST_F(MainTest, StepThirtyResumesTheLoginOrOpensTheLoginPanel) {
  struct Case {
    const char* name;
    const char* channel;
    const char* quickUrl;
    int flowStep;  // the login flow's step before the screen
    bool loginPanel;
    bool loading;
    // What the lobby must receive during the frame of step 30 alone, in order.
    std::vector<std::string> lobbyCalls;
    int flowStepAfter;
    int refreshTick;
  };
  const Case cases[] = {
      {"no account and no quick registration",
       "",
       "",
       CFlowStep::STEP_START,
       true,
       false,
       {},
       0,
       0},
      // Without a stored quick account the guest login asks the web service
      // for one first: the lobby hears nothing yet.
      {"a quick-registration address",
       "",
       "http://quick",
       CFlowStep::STEP_START,
       false,
       true,
       {},
       CFlowStep::STEP_LOGIN,
       0},
      {"a flow past the login",
       "",
       "http://quick",
       CFlowStep::STEP_RELINK_ROOM_OK,
       false,
       false,
       {"LoadUserInfo", "LoadUserInfo"},
       CFlowStep::STEP_LOAD_USER_INFO,
       1},
      {"the platform's channel",
       "60001",
       "http://quick",
       CFlowStep::STEP_START,
       false,
       false,
       {},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, c.channel);
    GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, c.quickUrl);
    CFlowStep::sharedFlowStep()->GotoStep(c.flowStep);
    RecordingMain* main = runMain()->main();
    frames(29);
    ASSERT_EQ(main->GetStartupStep(), 29);
    // Drops what the earlier steps sent, so the comparison below sees only the calls made by step
    // 30.
    relay.calls.clear();
    frame();
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowLoginPanel 1"),
              c.loginPanel ? 1 : 0);
    EXPECT_EQ(Shown(main, "KW_LOADING_BACK"), c.loading);
    EXPECT_EQ(relay.calls, c.lobbyCalls);
    EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), c.flowStepAfter);
    EXPECT_EQ(main->GetRoomCntRefreshTick(), c.refreshTick);
    // The wait is armed only when a login was resumed: rows two and three. Row one opens the panel
    // instead, and row four leaves the login to its channel, so both keep a zero time.
    const bool resumed = !c.loginPanel && std::string(c.channel).empty();
    EXPECT_EQ(main->GetCancelWaitTime() != 0, resumed);
  }
}

TEST_F(MainTest, TheCancelWaitButtonShowsSevenSecondsAfterTheResumedLoginUntilTheNextWait) {
  GameDataCache::sharedCache()->setConfigText(GameConfigText::QuickRegisterUrl, "http://quick");
  RecordingMain* main = runMain()->main();
  frames(30);
  ASSERT_TRUE(Shown(main, "KW_LOADING_BACK"));
  const int due = main->GetCancelWaitTime();
  // The deadline was set a moment before this read of the clock, hence the 20 ms tolerance. It
  // stays well inside the 100 ms margins used on either side of the deadline below.
  EXPECT_NEAR(due - GetTickCount(), uiMain::CANCEL_WAIT_MS, 20);
  advance(6900);
  frame();
  EXPECT_FALSE(Shown(main, "KW_BTN_HIDE_LOGING_BACK"));
  advance(200);
  frame();
  EXPECT_TRUE(Shown(main, "KW_BTN_HIDE_LOGING_BACK"));
  // Zero means no wait is armed, so showing the button uses the deadline up.
  EXPECT_EQ(main->GetCancelWaitTime(), 0);

  // Arms a fresh deadline while the button is still visible. No frame runs before the checks, so
  // ShowLoading itself has to hide the button and clear the time.
  main->SetCancelWaitTime(GetTickCount() + 10);
  main->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);
  EXPECT_FALSE(Shown(main, "KW_BTN_HIDE_LOGING_BACK"));
  EXPECT_EQ(main->GetCancelWaitTime(), 0);
}

TEST_F(MainTest, ALoadingViewShowsOneOfTheLoginTips) {
  CSceneFlow::ms_sceneData.tipTexts = {"tip one", "tip two", "tip three"};
  RecordingMain* main = runMain()->main();
  // Repeated because any tip may be picked; only membership in the list is checked, not how often
  // each one appears.
  for (int i = 0; i < 12; ++i) {
    main->ShowLoading(1, 0, uiRoot::LOAD_LOGGING_IN);
    const std::string tip = RecordingMain::WidgetText(main->GetCfgGui("KW_LOGINING_TIP"));
    EXPECT_THAT(CSceneFlow::ms_sceneData.tipTexts, Contains(tip));
  }
  // With no tips to choose from, the text already in the widget has to survive. Clearing also
  // leaves the static list empty for later tests.
  CSceneFlow::ms_sceneData.tipTexts.clear();
  main->SetText("KW_LOGINING_TIP", "kept");
  main->ShowLoading(1, 0, uiRoot::LOAD_LOGGING_IN);
  EXPECT_EQ(RecordingMain::WidgetText(main->GetCfgGui("KW_LOGINING_TIP")), "kept");
}

// The tips as the scene data's copies give them: one of several, the only
// one, or none, when the tip keeps what it showed.
TEST_F(MainTest, TheLoginTipIsOneOfTheSceneDatasTips) {
  struct Row {
    const char* file;
    std::vector<std::string> tips;  // empty: the tip keeps its text
  };
  const Row rows[] = {
      {"SceneData.xml", {"正在登录，稍候即可开始游戏", "连成一副好牌，需要耐心与运气", "单机麻将随时可以开局"}},
      {"SceneDataOneTip.xml", {"正在登录，稍候即可开始游戏"}},
      {"SceneDataNoTips.xml", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    ASSERT_TRUE(LoadMainSceneData(row.file));
    RecordingMain* main = runMain()->main();
    // A marker that is none of the tips: it must be overwritten when the file has tips and remain
    // when it has none.
    main->SetText("KW_LOGINING_TIP", "kept");
    for (int i = 0; i < 8; ++i) {
      main->ShowLoading(1, 0, uiRoot::LOAD_LOGGING_IN);
      const std::string tip = RecordingMain::WidgetText(main->GetCfgGui("KW_LOGINING_TIP"));
      if (row.tips.empty())
        EXPECT_EQ(tip, "kept");
      else
        EXPECT_THAT(row.tips, Contains(tip));
    }
  }
  // The loaded scene data is static, so it is reset here to keep it out of other tests.
  CSceneFlow::ms_sceneData = {};
}

TEST_F(MainTest, TheGroupRowArrowsFollowItsScrollPositionAndHideWhileDragged) {
  RecordingMain* main = runMain()->main();
  auto* panel = dynamic_cast<uiRoomGroupPanel*>(main->GetCfgGui("KW_ROOM_GROUP_PANEL"));
  ASSERT_NE(panel, nullptr);
  frames(35);
  struct Case {
    // The start position runs from 0 to 400 - 800 = -400. At 0 more lies only to the right, at
    // -400 only to the left, and at -200 on both sides.
    float startX;  // the row in its 400-wide window, itself 800 wide
    bool dragged;
    bool left;
    bool right;
  };
  const Case cases[] = {
      {0, false, false, true},
      {-400, false, true, false},
      {-200, false, true, true},
      {-200, true, false, false},
  };
  for (const Case& c : cases) {
    // Two rows share -200, so the dragged one is traced as -199.5 to tell them apart.
    SCOPED_TRACE(c.startX + (c.dragged ? 0.5f : 0.0f));
    panel->SetStartPos(c.startX, 0);
    // The scroll position is derived from the start position, so it is recalculated after the move
    // and before the frame that reads it.
    panel->CalScrollPosX();
    panel->GetAtr()->SetDragging(c.dragged ? TRUE : FALSE);
    frame();
    EXPECT_EQ(Shown(main, "KW_GROUP_LEFT"), c.left);
    EXPECT_EQ(Shown(main, "KW_GROUP_RIGHT"), c.right);
  }
  panel->GetAtr()->SetDragging(FALSE);
}

TEST_F(MainTest, TheAnnouncementButtonsFollowTheListsScrollPosition) {
  RecordingMain* main = runMain()->main();
  auto* panel = dynamic_cast<uiAnnouncePanel*>(main->GetCfgGui("KW_ANNOUNCE_PANEL"));
  ASSERT_NE(panel, nullptr);
  struct Case {
    // The lowest start position is 200 - 400 = -200, the end of the list, where only the up button
    // remains.
    float startY;  // the list in its 200-high window, itself 400 high
    bool up;
    bool down;
  };
  for (const Case c : {Case{0, false, true}, Case{-200, true, false}, Case{-100, true, true}}) {
    SCOPED_TRACE(c.startY);
    panel->SetStartPos(0, c.startY);
    panel->CalScrollPosY();
    frame();
    EXPECT_EQ(Shown(main, "KW_BTN_ANNOUNCE_UP"), c.up);
    EXPECT_EQ(Shown(main, "KW_BTN_ANNOUNCE_DOWN"), c.down);
  }
}

TEST_F(MainTest, RoomCountsAreAskedEveryMinuteOnlyWhileTheRelayIsLoggedIn) {
  struct Case {
    int relayState;
    int refreshTick;  // 0 = the refresh is off
    int asked;
  };
  for (const Case c : {Case{1, 1, 1}, Case{-2, 1, 0}, Case{0, 1, 0}, Case{1, 0, 0}}) {
    // Gives each row its own number: 11, -19, 1 and 10.
    SCOPED_TRACE(c.relayState * 10 + c.refreshTick);
    LobbyDataCache::sharedCache()->setSrsState(c.relayState);
    RecordingMain* main = runMain()->main();
    // Stamps the last refresh as now, so 59000 ms falls short of the minute and the further 1000
    // ms completes it.
    main->SetRoomCntRefreshTick(c.refreshTick == 0 ? 0 : GetTickCount());
    advance(59000);
    frame();
    EXPECT_THAT(main->calls, Not(Contains("LoadRoomPlayerCnt")));
    advance(1000);
    frame();
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "LoadRoomPlayerCnt"), c.asked);
    // Another frame with no time added must not ask again, which shows that asking restarts the
    // minute.
    frame();
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "LoadRoomPlayerCnt"), c.asked);
  }
}

TEST_F(MainTest, APendingAnnouncementIsParsedAndCountedOnTheBadgeOnceNoAnimationRuns) {
  struct Case {
    bool isNew;
    // -1 means that no animation is running; 3 stands for one in progress, which holds the
    // announcement back.
    int animation;
    bool parsed;
  };
  for (const Case c : {Case{true, -1, true}, Case{false, -1, true}, Case{true, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.isNew) + " " + std::to_string(c.animation));
    RecordingMain* main = runMain()->main();
    main->m_strPendingAnnounce = "one\ntwo\nthree";
    main->m_bPendingAnnounceNew = c.isNew;
    main->m_nAnnounceAni = c.animation;
    frame();
    // Only a new announcement opens the list; one that is not new is still parsed and counted.
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowAnnoucement 1"),
              c.parsed && c.isNew ? 1 : 0);
    EXPECT_EQ(Shown(main, "KW_ANNOUNCE_COUNT_BACK"), c.parsed);
    // Parsing empties the pending text, so it happens once. While an animation runs the text stays
    // for a later frame.
    EXPECT_EQ(main->m_strPendingAnnounce.empty(), c.parsed);
    if (c.parsed) {
      // One entry per line: "one\ntwo\nthree" gives 3.
      EXPECT_EQ(RecordingMain::WidgetText(main->GetCfgGui("KW_ANNOUNCE_COUNT")), "3");
    }
  }
}

TEST_F(MainTest, TheJoinHintMovesOnFiveSecondsAfterItShowed) {
  RecordingMain* main = runMain()->main();
  main->m_nJoinHintState = 1;
  main->m_nJoinHintTick = GetTickCount();
  // 4900 ms is just short of the five seconds and the next 200 ms brings the total to 5100, so the
  // change must fall between the two frames.
  advance(4900);
  frame();
  EXPECT_EQ(main->m_nJoinHintState, 1);
  advance(200);
  frame();
  EXPECT_EQ(main->m_nJoinHintState, 2);
  EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowJoinRoomVector 点击进入 0"), 1);
}

TEST_F(MainTest, TheMatchCountdownTicksEverySecondAndCalibratesOnTheTenthThenEveryNinth) {
  RecordingMain* main = runMain()->main();
  main->m_bZQMatchCountdown = true;
  std::vector<int> calibratedAt;
  for (int second = 1; second <= 30; ++second) {
    advance(1000);
    // Cleared every second so that a calibration is credited to the second whose frame sent it.
    relay.calls.clear();
    frame();
    if (std::count(relay.calls.begin(), relay.calls.end(), "CalibrationZQMatchSvrTime") == 1)
      calibratedAt.push_back(second);
  }
  // The first comes at 10, then 10 + 9 = 19 and 19 + 9 = 28; the next would be due at 37.
  EXPECT_THAT(calibratedAt, ElementsAre(10, 19, 28));
  EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowZQMatchStartCountdown"), 30);

  // No lobby: the tick goes on without a calibration.
  g_lpLobby = nullptr;
  // These ten seconds are 31 to 40 and so cover second 37, when a calibration falls due with no
  // lobby to send it through.
  for (int second = 0; second < 10; ++second) {
    advance(1000);
    frame();
  }
  EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowZQMatchStartCountdown"), 40);
  // Puts the global pointer back, as it was cleared only for the loop above.
  g_lpLobby = &relay;
}

TEST_F(MainTest, TheSceneIdFollowsTheMainGroupSwitch) {
  for (const bool mainGroup : {true, false}) {
    // Set before runMain() so that the new scene is created under this setting; the id is 1 with
    // the main group and 2 without.
    CSceneFlow::ms_sceneData.mainGroup = mainGroup;
    MainScene* lobby = runMain();
    EXPECT_EQ(lobby->GetSceneID(), mainGroup ? 1 : 2);
  }
}

}  // namespace
