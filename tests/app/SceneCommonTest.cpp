// The scene base on the fixture screens: the entry wiring the running root
// as the listener of the lobby, the web services, the share bridge and
// Recharge; the Back key's exit prompt (also on a screen made while one is
// pending); shake detection; the enter and exit animations the flow waits
// for; and the holders a root withdraws from when its scene goes.

#include "tests/app/ScreenRootFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ScreenCodes.h"
#include "app/bridge/MsgBoxInvoke.h"

#include "GUI/Source/CControlManager.h"

#include "platform/engine/core/Acceleration.h"

#include <gtest/gtest.h>

namespace {

using SceneCommonTest = ScreenRootTest;

TEST_F(SceneCommonTest, TheEntryMakesTheRootTheListenerOfEveryService) {
  TestScene* lobbyScreen = runScene(2, "KW_MAINMENU");
  TestRoot* root = lobbyScreen->root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(lobby.scene, static_cast<ILobbyListener*>(root));
  EXPECT_EQ(HttpManager::sharedHttpManager()->m_pSceneListener, static_cast<ISceneListener*>(root));
  EXPECT_EQ(IYRSDKInvoke::GetScene(), static_cast<IShareListener*>(root));
  EXPECT_EQ(Recharge::shareRecharge()->GetGameView(), root->GetRootGameView());
  EXPECT_EQ(Recharge::shareRecharge()->GetGameShell(), static_cast<IGameShell*>(root));
  EXPECT_TRUE(lobbyScreen->isTouchEnabled());
  EXPECT_TRUE(lobbyScreen->isKeypadEnabled());
}

TEST_F(SceneCommonTest, AReplacedRootWithdrawsFromWhatStillPointsAtIt) {
  TestRoot* first = runScene(2, "KW_MAINMENU")->root();
  ASSERT_NE(first, nullptr);
  TestRoot* second = runScene(4, "KW_HELP")->root();
  frame();  // the first scene is released
  EXPECT_EQ(lobby.scene, static_cast<ILobbyListener*>(second));
  EXPECT_EQ(Recharge::shareRecharge()->GetGameShell(), static_cast<IGameShell*>(second));

  // The running root goes with no screen after it: nothing points at it.
  director().end();
  frame();
  EXPECT_EQ(lobby.scene, nullptr);
  EXPECT_EQ(HttpManager::sharedHttpManager()->m_pSceneListener, nullptr);
  EXPECT_EQ(IYRSDKInvoke::GetScene(), nullptr);
  EXPECT_EQ(Recharge::shareRecharge()->GetGameView(), nullptr);
  EXPECT_EQ(Recharge::shareRecharge()->GetGameShell(), nullptr);
}

TEST_F(SceneCommonTest, ARootMadeWhileAnExitPromptIsPendingHearsItsAnswer) {
  runScene(14, "KW_FRAMEWORK")->keyBackClicked();
  ASSERT_TRUE(SceneCommon::ms_bNotify);
  // The table screen has no box: the system box asked the prompt. A new
  // screen comes before the answer.
  runScene(14, "KW_FRAMEWORK");
  frame();
  MsgBoxInvoke::OnButtonClick(SCREEN_NOTIFY_EXIT, 1);
  EXPECT_FALSE(SceneCommon::ms_bNotify);
  EXPECT_FALSE(director().isEnded());
}

TEST_F(SceneCommonTest, TheBackKeyOfAScreenWithoutRootOnlyMarksThePrompt) {
  struct Bare : SceneCommon {
    int GetSceneID() override { return 15; }
  };
  auto* bare = engine::create<Bare>();
  ASSERT_NE(bare, nullptr);
  bare->keyBackClicked();
  EXPECT_TRUE(SceneCommon::ms_bNotify);
  EXPECT_FALSE(bare->StartSceneAni(0));
  EXPECT_FALSE(bare->ArrangeSceneAni());
}

TEST_F(SceneCommonTest, AShakeIsASpeedOfAtLeast2400) {
  struct Sample {
    double x, y, z;
    double afterMs;  // since the sample before
  };
  struct Row {
    const char* name;
    std::vector<Sample> samples;
    int shakes;
  };
  const std::vector<Row> rows = {
      {"2.0 in 10 ms", {{0, 0, 0, 10}, {2.0, 0, 0, 10}}, 0},
      {"2.4 in 10 ms", {{0, 0, 0, 10}, {2.4, 0, 0, 10}}, 1},
      {"three axes", {{0, 0, 0, 10}, {1.2, 1.6, 1.5, 10}}, 1},
      {"2.4 in 20 ms", {{0, 0, 0, 10}, {0, 2.4, 0, 20}}, 0},
      {"same millisecond ignored", {{0, 0, 0, 10}, {9, 9, 9, 0}, {0, 0, 0, 10}}, 0},
      {"back and forth", {{0, 0, 0, 10}, {0, 0, 3, 10}, {0, 0, 0, 10}}, 2},
  };
  for (const Row& row : rows) {
    TestScene* screen = runScene(2, "KW_MAINMENU");
    for (const Sample& sample : row.samples) {
      advance(sample.afterMs);
      screen->accelerated({sample.x, sample.y, sample.z, 0});
    }
    EXPECT_EQ(screen->shakes, row.shakes) << row.name;
  }
}

TEST_F(SceneCommonTest, TheExitAnimationTellsTheFlowWhenItEnds) {
  struct Row {
    const char* node;
    bool animated;
  };
  for (const Row& row : {Row{"KW_MAINMENU", true}, Row{"KW_STILL", false}}) {
    TestScene* screen = runScene(2, row.node);
    for (int i = 0; i < 20; ++i) frame();  // the enter animation ends
    EXPECT_EQ(screen->StartSceneAni(0), row.animated) << row.node;
    if (!row.animated) continue;
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_TRUE(CSceneFlow::sharedSceneFlow()->isExitDone()) << row.node;
    EXPECT_FALSE(screen->root()->GetCfgGui("KW_ANI_PANEL")->IsVisible()) << row.node;
    // The window answers 1 for arranged animations, which the screen
    // reads as a failure; nothing reads the answer.
    screen->ArrangeSceneAni();
    EXPECT_TRUE(screen->root()->GetCfgGui("KW_ANI_PANEL")->IsVisible()) << row.node;
  }
}

TEST_F(SceneCommonTest, ListenersThatOverrideNothingAnswerZero) {
  struct Quiet : ISceneListener, ILobbyListener {};
  Quiet quiet;
  ISceneListener& web = quiet;
  ILobbyListener& relay = quiet;
  int players = 0;
  const int answers[] = {
      web.OnRoomInfo(1), web.OnGroupInfo(), web.OnRespProducts(2), web.OnRespSignIn(1, "", true, 1, 1, 1, "", 1, 1),
      web.OnRespQuickRegister(1, "", "", "", true, 1, 1), web.OnRespReqThirdLogin(),
      relay.OnRespSRS(0, ""), relay.onRespSrsError(4, 0), relay.OnRespRoom(1, ""), relay.OnRespUserInfo(),
      relay.OnRespRoomPlayerCnt(1, &players, &players), relay.OnRespSR(1, 2, 3, 4), relay.OnParseMobileGameListFile(nullptr, 0),
      relay.Recv(1, nullptr, 0),
  };
  for (const int answer : answers) EXPECT_EQ(answer, 0);
}

}  // namespace

namespace {

// In the toolkit's control mode (never switched on by the program).
class ControlModeTest : public ScreenRootTest {
 protected:
  void SetUp() override {
    CBaseScene::setNotifyControl(TRUE);
    ScreenRootTest::SetUp();
  }
  void TearDown() override {
    ScreenRootTest::TearDown();
    CBaseScene::setNotifyControl(FALSE);
  }
};

TEST_F(ControlModeTest, TheFirstScreenRegistersLeftRightLeftRight) {
  struct Watching : TestScene {
    using TestScene::TestScene;
    void controlSuccessCallback(UINT tag) override { tags.push_back(tag); }
    std::vector<UINT> tags;
  };
  auto* screen = engine::create<Watching>(2, "KW_MAINMENU");
  ASSERT_NE(screen, nullptr);
  auto* scene = engine::create<engine::Scene>();
  scene->addChild(screen);
  director().runWithScene(scene);
  frame();
  CControlManager* controls = CControlManager::sharedControlManager();
  ASSERT_EQ(controls->GetBaseScene(), screen);
  for (auto step : {&CControlManager::OnKeyUp, &CControlManager::OnKeyDown, &CControlManager::OnKeyLeft,
                    &CControlManager::OnKeyRight, &CControlManager::OnKeyLeft})
    (controls->*step)();
  EXPECT_TRUE(screen->tags.empty());
  controls->OnKeyRight();
  EXPECT_EQ(screen->tags, std::vector<UINT>{0});
}

}  // namespace
