#include "tests/app/FlowFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "config/CCfg.h"
#include "config/GUIConfig.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using ::testing::HasSubstr;

enum class Op { NONE, REPLACE, PUSH, POP };

const char* name(Op op) {
  switch (op) {
    case Op::NONE: return "none";
    case Op::REPLACE: return "replace";
    case Op::PUSH: return "push";
    case Op::POP: return "pop";
  }
  return "?";
}

class GoSceneTest : public FlowTest {
 protected:
  // A screen of id 0 at the bottom, the `from` screen over it; the flow's
  // last target is `from` (as after the change that led there).
  void startAt(int from) {
    if (!director().hasView()) setView();
    engine::Scene* bottom = engine::create<engine::Scene>();
    bottom->addChild(engine::create<FlowScreen>(0, 0u, events));
    director().runWithScene(bottom);
    frame();
    engine::Scene* top = factory.getScenePtr(from);
    if (!top) {  // a screen the factory does not make (the resource packs)
      top = engine::create<engine::Scene>();
      top->addChild(engine::create<FlowScreen>(from, 0u, events));
    }
    director().pushScene(top);
    frame();
    CSceneFlow::ms_nLastTarget = from;
    factory.made.clear();
    factory.asked.clear();
    events.clear();
  }
  // What the stack did since startAt, and the screen running now.
  Op seen(engine::Scene* before) const {
    const std::size_t count = director().getSceneCount();
    if (count == 3) return Op::PUSH;
    if (count == 1) return Op::POP;
    return director().getRunningScene() == before ? Op::NONE : Op::REPLACE;
  }
};

struct GoRow {
  int from;
  int to;
  Op op;
  int shown;  // the screen running afterwards (0: the bottom one)
  Events told;
};

const GoRow GO_ROWS[] = {
    {1, 4, Op::PUSH, 4, {"help.back=1"}},
    {1, 5, Op::REPLACE, 5, {}},
    {1, 6, Op::REPLACE, 6, {"activity.from=1"}},
    {1, 7, Op::PUSH, 7, {"settings.back=1"}},
    {1, 8, Op::REPLACE, 8, {"prizes.from=1"}},
    {1, 11, Op::REPLACE, 11, {"store.from=1"}},
    {1, 13, Op::REPLACE, 13, {"console off", "online start"}},
    {1, 17, Op::REPLACE, 17, {"user-info.from=1"}},
    {1, 18, Op::REPLACE, 18, {"bank.from=1"}},
    {1, 20, Op::NONE, 1, {"res-down.from=1"}},  // the factory has no scene 20
    {2, 4, Op::PUSH, 4, {"help.back=2"}},
    {2, 5, Op::REPLACE, 5, {}},
    {2, 7, Op::PUSH, 7, {"settings.back=2"}},
    {2, 9, Op::REPLACE, 9, {"site.from=2"}},
    {2, 13, Op::REPLACE, 13, {"console off", "online start"}},
    {2, 17, Op::REPLACE, 17, {"user-info.from=2"}},
    {4, 1, Op::POP, 0, {}},
    {4, 2, Op::POP, 0, {"flow 房间"}},
    {5, 1, Op::REPLACE, 1, {}},
    {5, 2, Op::REPLACE, 2, {"flow 房间"}},
    {8, 1, Op::REPLACE, 1, {}},
    {8, 2, Op::REPLACE, 2, {"flow 房间"}},
    {20, 1, Op::REPLACE, 1, {}},
    {20, 2, Op::REPLACE, 2, {"flow 房间"}},
    {6, 1, Op::REPLACE, 1, {}},
    {6, 9, Op::REPLACE, 9, {"site.from=6"}},
    {7, 1, Op::POP, 0, {}},
    {7, 2, Op::POP, 0, {"flow 房间"}},
    {7, 13, Op::POP, 0, {}},
    {7, 14, Op::POP, 0, {}},
    {7, 9, Op::POP, 0, {"site.from=7"}},
    {7, 19, Op::PUSH, 19, {"sound.from=7"}},
    {9, 2, Op::REPLACE, 2, {"flow 房间"}},
    {9, 6, Op::REPLACE, 6, {"activity.from=9"}},
    {9, 7, Op::PUSH, 7, {"settings.back=9"}},
    {9, 11, Op::REPLACE, 11, {"store.from=9"}},
    {9, 17, Op::REPLACE, 17, {"user-info.from=9"}},
    {11, 1, Op::REPLACE, 1, {}},
    {11, 9, Op::REPLACE, 9, {"site.from=11"}},
    {12, 14, Op::REPLACE, 14, {"console on"}},
    {13, 1, Op::REPLACE, 1, {}},
    {13, 7, Op::PUSH, 7, {"settings.back=13"}},
    {13, 9, Op::REPLACE, 9, {"leave -1", "site.from=13"}},
    {13, 11, Op::REPLACE, 11, {"store.from=1"}},
    {14, 1, Op::PUSH, 1, {}},
    {14, 2, Op::PUSH, 2, {"flow 房间"}},
    {14, 7, Op::PUSH, 7, {"settings.back=14"}},
    {14, 9, Op::REPLACE, 9, {"site.from=14"}},
    {15, 1, Op::REPLACE, 1, {}},
    {15, 2, Op::REPLACE, 2, {"flow 房间"}},
    {17, 1, Op::REPLACE, 1, {}},
    {17, 2, Op::REPLACE, 2, {"flow 房间"}},
    {17, 5, Op::REPLACE, 5, {}},
    {17, 9, Op::REPLACE, 9, {"site.from=17"}},
    {17, 11, Op::REPLACE, 11, {"store.from=1"}},
    {17, 18, Op::REPLACE, 18, {"bank.from=1"}},
    {18, 1, Op::REPLACE, 1, {}},
    {18, 2, Op::REPLACE, 2, {"flow 房间"}},
    {18, 17, Op::REPLACE, 17, {}},
    {19, 7, Op::POP, 0, {}},
    // Pairs outside the table change nothing.
    {1, 2, Op::NONE, 1, {"flow 房间"}},
    {1, 9, Op::NONE, 1, {}},
    {4, 5, Op::NONE, 4, {}},
    {2, 6, Op::NONE, 2, {}},
    {13, 14, Op::NONE, 13, {}},
    {9, 13, Op::NONE, 9, {}},
};

TEST_F(GoSceneTest, EveryPairOfTheTable) {
  for (const GoRow& row : GO_ROWS) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    startAt(row.from);
    engine::Scene* before = director().getRunningScene();
    ISceneFlow::goScene(row.from, row.to, 0);
    settle();
    EXPECT_STREQ(name(seen(before)), name(row.op));
    EXPECT_EQ(runningId(), row.shown);
    EXPECT_EQ(events, row.told);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.to) << "every pair becomes the last target";
    EXPECT_EQ(flow_()->getTargetID(), 0);
    EXPECT_FALSE(flow_()->isTexturesReady());
    EXPECT_FALSE(flow_()->isExitDone());
    director().end();
    frame();
  }
}

// The single-player entry goes through the loading screen the first time;
// afterwards the table is below the lobby and the entry pops back to it.
TEST_F(GoSceneTest, TheSinglePlayerEntries) {
  for (const int lobbyId : {1, 2}) {
    SCOPED_TRACE(lobbyId);
    CSceneFlow::ms_bFirstConsole = true;
    startAt(lobbyId);
    ISceneFlow::goScene(lobbyId, 14, 0);
    settle();
    EXPECT_EQ(runningId(), 12);
    EXPECT_EQ(director().getSceneCount(), 2u) << "a replace";
    EXPECT_EQ(events, Events{"loading.go=14"});
    EXPECT_FALSE(CSceneFlow::ms_bFirstConsole);

    // The loading screen continues to the table, the table pushes the lobby.
    ISceneFlow::goScene(12, 14, 0);
    settle();
    ISceneFlow::goScene(14, lobbyId, 0);
    settle();
    ASSERT_EQ(runningId(), lobbyId);
    events.clear();
    ISceneFlow::goScene(lobbyId, 14, 0);
    settle();
    EXPECT_EQ(runningId(), 14);
    EXPECT_EQ(director().getSceneCount(), 2u) << "the lobby was popped";
    EXPECT_TRUE(events.empty()) << "no loading screen, no flag";
    director().end();
    frame();
  }
}

// Without the table below (the lobby was reached from the site list), the
// entry makes a new table instead of popping the last scene, which would end
// the application.
TEST_F(GoSceneTest, ALaterEntryWithoutTheTableBelowMakesATable) {
  CSceneFlow::ms_bFirstConsole = false;
  start({2});
  CSceneFlow::ms_nLastTarget = 2;
  ISceneFlow::goScene(2, 14, 0);
  settle();
  EXPECT_FALSE(director().isEnded());
  EXPECT_EQ(runningId(), 14);
  EXPECT_EQ(director().getSceneCount(), 1u);
  EXPECT_EQ(events, Events{"console on"});
}

// 16 (back from the background) takes its kind from the last target.
TEST_F(GoSceneTest, BackFromTheBackgroundByTheLastTarget) {
  const struct {
    int last;
    Op op;
  } rows[] = {{4, Op::POP}, {7, Op::POP}, {14, Op::PUSH}, {17, Op::REPLACE},
              {9, Op::REPLACE}, {0, Op::REPLACE}};
  for (const auto& row : rows) {
    for (const int to : {1, 2}) {
      SCOPED_TRACE(std::to_string(row.last) + " then 16 -> " + std::to_string(to));
      startAt(5);
      CSceneFlow::ms_nLastTarget = row.last;
      engine::Scene* before = director().getRunningScene();
      ISceneFlow::goScene(16, to, 0);
      settle();
      EXPECT_STREQ(name(seen(before)), name(row.op));
      EXPECT_EQ(runningId(), row.op == Op::POP ? 0 : to);
      EXPECT_EQ(CSceneFlow::ms_nLastTarget, to);
      director().end();
      frame();
    }
  }
}

// The running screen stops taking touches once a change to another target
// is asked for, except from the splash and before the first change.
TEST_F(GoSceneTest, TouchesOfTheRunningScreenGoOffForANewTarget) {
  const struct {
    int from;
    int last;
    int to;
    bool touchOn;
  } rows[] = {
      {1, 1, 4, false},  {1, 0, 4, true},  {1, 4, 4, true},
      {15, 15, 1, true}, {4, 5, 9, false},  // outside the table: still off
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    startAt(row.from);
    CSceneFlow::ms_nLastTarget = row.last;
    auto* layer = dynamic_cast<engine::Layer*>(director().getRunningScene()->getChildren().front());
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->isTouchEnabled());
    ISceneFlow::goScene(row.from, row.to, 0);
    EXPECT_EQ(layer->isTouchEnabled(), row.touchOn);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains(HasSubstr("quit")))) << "no TV box";
    settle();
    director().end();
    frame();
  }
}

// 14 -> 14 restarts the table at once: no preload, no exit animation.
TEST_F(GoSceneTest, TheTableRestartsAtOnce) {
  factory.exitMs[14] = 500;
  startAt(14);
  engine::Scene* before = director().getRunningScene();
  ISceneFlow::goScene(14, 14, 0);
  EXPECT_EQ(factory.made, std::vector<int>{14});
  EXPECT_TRUE(factory.asked.empty()) << "no texture load";
  frame();
  EXPECT_NE(director().getRunningScene(), before);
  EXPECT_EQ(runningId(), 14);
  EXPECT_EQ(director().getSceneCount(), 2u);
  EXPECT_EQ(flow_()->getGoSceneType(), CSceneFlow::REPLACE);
  EXPECT_EQ(events, Events{"console on"});
}

// The change waits for both the target's textures and the running screen's
// exit animation, whichever ends last.
TEST_F(GoSceneTest, TheChangeWaitsForTexturesAndTheExitAnimation) {
  ASSERT_TRUE(GUIConfigLoadFile("FrameworkConfig.xml", {"KW_MAINMENU", "KW_HELP", "KW_SITE"}));
  ASSERT_TRUE(CBaseScene::LoadRes("FlowRes.xml"));
  engine::TextureCache& cache = engine::TextureCache::instance();

  // An exit animation of 100 ms: (100 + 1) ms pass after 7 frames of 1/60 s.
  cache.removeTextureForKey(engine::Files::instance().fullPathFor("async_a.png"));
  factory.exitMs[1] = 100;
  startAt(1);
  ISceneFlow::goScene(1, 4, 0);
  EXPECT_FALSE(flow_()->isTexturesReady());
  cache.waitForPendingLoads();
  int frames = 0;
  while (runningId() != 4 && frames < 60) {
    frame();
    ++frames;
    if (frames == 2) {
      EXPECT_TRUE(flow_()->isTexturesReady()) << "textures are loaded";
    }
    if (frames == 6) {
      EXPECT_FALSE(flow_()->isExitDone()) << "the animation still runs";
    }
  }
  EXPECT_GE(frames, 7);
  EXPECT_LE(frames, 9);
  EXPECT_EQ(director().getSceneCount(), 3u);
  director().end();
  frame();

  // An exit animation of length 0: the replace follows the textures alone.
  cache.removeTextureForKey(engine::Files::instance().fullPathFor("async_b.png"));
  startAt(2);
  ISceneFlow::goScene(2, 9, 0);
  EXPECT_TRUE(flow_()->isExitDone());
  EXPECT_FALSE(flow_()->isTexturesReady());
  EXPECT_EQ(flow_()->getTargetID(), 9);
  cache.waitForPendingLoads();
  frame();  // the loaded texture is reported
  EXPECT_EQ(flow_()->getTargetID(), 0);
  frame();  // the replace takes effect
  EXPECT_EQ(runningId(), 9);
}

// The splash is a plain engine layer without the screen base: a target
// with nothing to load still goes on at the next frame.
TEST_F(GoSceneTest, FromASplashWithoutTheScreenBase) {
  engine::Scene* splash = engine::create<engine::Scene>();
  splash->addChild(engine::create<engine::Layer>());
  director().runWithScene(splash);
  frame();
  ISceneFlow::goScene(15, 1, 0);
  EXPECT_TRUE(flow_()->isExitDone()) << "no screen, no exit animation";
  frame();  // told that nothing had to load: the replace is asked for
  EXPECT_EQ(flow_()->getTargetID(), 0);
  frame();
  EXPECT_EQ(runningId(), 1);
}

// A second change asked for while one is pending takes over target and
// kind; the flags already set stay set.
TEST_F(GoSceneTest, ASecondChangeWhilePendingTakesOverTargetAndKind) {
  factory.exitMs[1] = 200;
  startAt(1);
  ISceneFlow::goScene(1, 4, 0);
  // The target's textures may still be loading on the worker.
  engine::TextureCache::instance().waitForPendingLoads();
  frame();
  frame();
  ASSERT_TRUE(flow_()->isTexturesReady());
  ASSERT_FALSE(flow_()->isExitDone());
  ISceneFlow::goScene(1, 5, 0);
  EXPECT_EQ(flow_()->getTargetID(), 5);
  EXPECT_EQ(flow_()->getGoSceneType(), CSceneFlow::REPLACE);
  EXPECT_TRUE(flow_()->isTexturesReady());
  for (int i = 0; i < 16 && runningId() == 1; ++i) frame();
  EXPECT_EQ(runningId(), 5);
  EXPECT_EQ(director().getSceneCount(), 2u) << "replaced, not pushed";
}

// A pop has nothing to load: it waits for the exit animation only.
TEST_F(GoSceneTest, APopWaitsForTheExitAnimationOnly) {
  factory.exitMs[4] = 200;
  startAt(4);
  ISceneFlow::goScene(4, 1, 0);
  EXPECT_TRUE(flow_()->isTexturesReady());
  EXPECT_FALSE(flow_()->isExitDone());
  EXPECT_TRUE(factory.asked.empty());
  for (int i = 0; i < 11; ++i) frame();  // 0.183 s
  EXPECT_EQ(runningId(), 4);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(runningId(), 0);
}

TEST_F(GoSceneTest, ATargetWithoutSceneKeepsTheRunningScreenAndClearsTheChange) {
  LogCapture log;
  startAt(1);
  engine::Scene* before = director().getRunningScene();
  ISceneFlow::goScene(1, 20, 0);
  settle();
  EXPECT_EQ(director().getRunningScene(), before);
  EXPECT_EQ(flow_()->getTargetID(), 0);
  EXPECT_FALSE(flow_()->isExitDone());
  EXPECT_THAT(log.texts(), ::testing::Contains(HasSubstr("no scene for id 20")));
}

// Preloads ahead for a few pairs only, one at a time; a change to the
// preloaded screen waits for that load instead of starting another.
TEST_F(GoSceneTest, PreScene) {
  const struct {
    int from;
    int to;
    int loads;
  } rows[] = {{1, 13, 13}, {9, 13, 13}, {2, 9, 9}, {15, 1, 1}, {15, 2, 2},
              {2, 13, 0},  {1, 9, 0},   {9, 2, 0}, {15, 9, 0}, {13, 1, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    startAt(row.from);
    ISceneFlow::preScene(row.from, row.to);
    EXPECT_EQ(flow_()->getPreloadingID(), row.loads);
    EXPECT_EQ(factory.asked, row.loads ? std::vector<int>{row.loads} : std::vector<int>{});
    engine::TextureCache::instance().waitForPendingLoads();
    frame();
    EXPECT_EQ(flow_()->getPreloadingID(), 0) << "told once loaded";
    finishPending();
    director().end();
    frame();
  }
}

// A preload ahead and a change to another screen run at once: the change
// waits for its own textures and the preload ends on its own.
TEST_F(GoSceneTest, APreloadAndAChangeAtOnceEachHearTheirOwnLoad) {
  ASSERT_TRUE(GUIConfigLoadFile("FrameworkConfig.xml", {"KW_MAINMENU", "KW_HELP", "KW_SITE"}));
  ASSERT_TRUE(CBaseScene::LoadRes("FlowRes.xml"));
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (const char* name : {"async_a.png", "async_b.png"})
    cache.removeTextureForKey(engine::Files::instance().fullPathFor(name));
  startAt(2);
  ISceneFlow::preScene(2, 9);    // the site list ahead
  ISceneFlow::goScene(2, 4, 0);  // the help screen now
  EXPECT_EQ(flow_()->getPreloadingID(), 9);
  EXPECT_FALSE(flow_()->isTexturesReady());
  cache.waitForPendingLoads();
  settle();
  EXPECT_EQ(runningId(), 4);
  EXPECT_EQ(flow_()->getPreloadingID(), 0);
  EXPECT_FALSE(flow_()->isTexturesReady()) << "the change is made and cleared";
}

TEST_F(GoSceneTest, AChangeToThePreloadedScreenAwaitsThatLoad) {
  startAt(2);
  ISceneFlow::preScene(2, 9);
  ISceneFlow::preScene(1, 13);  // one preload at a time
  EXPECT_EQ(flow_()->getPreloadingID(), 9);
  ISceneFlow::goScene(2, 9, 0);
  EXPECT_EQ(factory.asked, std::vector<int>{9}) << "the change awaits the preload";
  EXPECT_EQ(flow_()->getTargetID(), 9);
  engine::TextureCache::instance().waitForPendingLoads();
  settle();
  EXPECT_EQ(runningId(), 9);
  EXPECT_EQ(flow_()->getPreloadingID(), 0);
}

}  // namespace
