// The loading screen: the native view on the fourth update, the
// continuation once both the view and the scene's transition are there
// (in either order) and only once, the scene the flow named kept for the
// next entry, and the loading scene registered as 12.
#include "tests/lobby/MainFixture.h"

#include "lobby/SceneFactory.h"
#include "lobby/main/SceneLoading.h"
#include "lobby/main/uiLoading.h"

#include "app/flow/ILobbyScreens.h"
#include "app/flow/ISceneFactory.h"
#include "app/flow/SceneIds.h"

#include <gtest/gtest.h>

namespace {

class FixtureLoading : public uiLoading {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MainFixture("FrameworkConfig.xml");
    node = "KW_LOADING";
    resolution = "960-640";
  }
};

class LoadingScene : public SceneLoading {
 public:
  HGUI CreateRootGui() override { return new FixtureLoading(); }
  uiLoading* loading() { return dynamic_cast<uiLoading*>(GetFlowRoot()); }
};

class LoadingTest : public MainTest {
 protected:
  void TearDown() override {
    MainTest::TearDown();
    uiLoading::ms_bGoScene = false;
  }

  LoadingScene* runLoading() { return runLayer<LoadingScene>(); }
};

TEST_F(LoadingTest, TheFlowsSceneIsKeptAndTheTransitionMarksTheContinuation) {
  ILobbyScreens::Get().setGoScene(sceneid::CONSOLE_TABLE);
  EXPECT_EQ(uiLoading::ms_nGoScene, sceneid::CONSOLE_TABLE);
  EXPECT_EQ(SceneLoading::setGoScene(7), 7);
  ILobbyScreens::Get().setGoScene(sceneid::CONSOLE_TABLE);

  LoadingScene* loading = runLoading();
  EXPECT_EQ(loading->GetSceneID(), sceneid::LOADING);
  uiLoading::ms_bGoScene = false;
  loading->onEnterTransitionDidFinish();
  EXPECT_TRUE(uiLoading::ms_bGoScene);
}

TEST_F(LoadingTest, TheViewShowsOnTheFourthUpdateAndTheContinuationComesOnceInEitherOrder) {
  struct Case {
    int transitionAt;  // the update (1 = the first after creation) before which the transition ends
    int continuedAt;
  };
  for (const Case c : {Case{2, 4}, Case{4, 4}, Case{6, 6}}) {
    SCOPED_TRACE(c.transitionAt);
    SceneLoading::setGoScene(sceneid::CONSOLE_TABLE);
    LoadingScene* scene = runLoading();
    uiLoading* loading = scene->loading();
    ASSERT_NE(loading, nullptr);
    // The frame that entered the scene ran the first update.
    uiLoading::ms_bGoScene = false;
    CSceneFlow::ms_nLastTarget = 0;
    int shownAt = 0;
    int continuedAt = 0;
    int continuations = 0;
    for (int update = 2; update <= 8; ++update) {
      if (update == c.transitionAt) uiLoading::ms_bGoScene = true;
      frame();
      if (loading->IsViewShown() && shownAt == 0) shownAt = update;
      if (CSceneFlow::ms_nLastTarget == sceneid::CONSOLE_TABLE) {
        if (continuedAt == 0) continuedAt = update;
        ++continuations;
        CSceneFlow::ms_nLastTarget = 0;
      }
    }
    EXPECT_EQ(shownAt, 4);
    EXPECT_EQ(continuedAt, c.continuedAt);
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(uiLoading::ms_bGoScene);
  }
}

TEST_F(LoadingTest, ANewEntryStartsWithTheViewHidden) {
  LoadingScene* first = runLoading();
  frames(5);
  ASSERT_TRUE(first->loading()->IsViewShown());
  LoadingScene* second = runLoading();
  EXPECT_FALSE(second->loading()->IsViewShown());
}

TEST_F(LoadingTest, TheFactoryMakesTheLoadingSceneFor12) {
  ISceneFactory::Install(&SceneFactory::instance());
  engine::Scene* scene = SceneFactory::instance().getScenePtr(sceneid::LOADING);
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->getChildren().empty());
  auto* loading = dynamic_cast<SceneLoading*>(scene->getChildren().front());
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->GetSceneID(), sceneid::LOADING);
  ISceneFactory::Install(&noScenes);
}

}  // namespace
