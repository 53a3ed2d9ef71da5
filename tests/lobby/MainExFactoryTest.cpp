// The ruleset's lobby as the program makes it: scenes 1 and 2 come from the
// registrar's factory on the shipped layout, and a tap on the kind-0 group
// leads to the single-player table (scene 14).
#include "tests/table/ShippedTableTest.h"

#include "lobby/LobbyRegistrar.h"
#include "lobby/mainex/SceneMainMenuEx.h"
#include "lobby/mainex/uiMainEx.h"

#include "app/caches/GameDataCache.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"
#include "table/frame/IMainView.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

class MainExFactoryTest : public ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    ASSERT_TRUE(RegisterLobbyTypes());
    // The maker returns null for every window kind, so the table scene gets no main view from it.
    // The previous maker is kept because the setting outlives the test.
    previousMaker = uiMainView::SetWindowMaker([](uiMainView::WindowKind, int, int, int) -> IMainView* {
      return nullptr;
    });
    CSceneFlow::ms_sceneData = {};
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
  }
  // The director ends and takes one more step before the pending widget deletes and the release
  // pool are worked off. The maker is put back only after that, and the base's teardown runs last.
  void TearDown() override {
    GameDataCache::sharedCache()->setGroupInfos({});
    engine::Director::getInstance().end();
    engine::Director::getInstance().step(0);
    CGAtr::ReleaseWillDeletes();
    engine::ReleasePool::instance().drain();
    uiMainView::SetWindowMaker(previousMaker);
    uiMainView::ms_bConsole = false;
    ShippedTableTest::TearDown();
  }
  // Yields 0 with no running scene, an empty one, or a first child that is no flow screen, so the
  // polling loop can call it at any point of a scene change.
  static int RunningId() {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (!running || running->getChildren().empty()) return 0;
    auto* screen = dynamic_cast<IFlowScreen*>(running->getChildren().front());
    return screen ? screen->GetSceneID() : 0;
  }

  uiMainView::WindowMaker previousMaker = nullptr;
};

TEST_F(MainExFactoryTest, TheKindZeroGroupOfTheFactorysLobbyLeadsToTheSinglePlayerTable) {
  GroupInfoX single;
  single.kind = 0;
  single.groupName = "单机";
  // The group goes into the cache before the factory builds the lobby, so that the new screen can
  // find it there.
  GameDataCache::sharedCache()->addGroupInfo(single);
  engine::Scene* scene = ISceneFlow::getScenePtr(1);
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->getChildren().empty());
  auto* layer = dynamic_cast<SceneMainMenuEx*>(scene->getChildren().front());
  ASSERT_NE(layer, nullptr);
  engine::Director::getInstance().runWithScene(scene);
  engine::Director::getInstance().step(1.0f / 60);
  auto* root = dynamic_cast<uiMainEx*>(layer->GetRootGui());
  ASSERT_NE(root, nullptr);
  ClientInterface::EVENT::BASIC::EventChildCmd tap;
  tap.SetKey("KW_ROOM_GROUP_PANEL");
  tap.command = WidgetCodes::kClick;
  tap.wparam = 0;
  tap.lparam = 0;
  root->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&tap), sizeof tap);
  // At 1/60 s a step, 120 steps allow two seconds of game time for the change. The loop stops as
  // soon as scene 14 runs, and the check below fails if it never did.
  for (int frame = 0; frame < 120 && RunningId() != 14; ++frame) engine::Director::getInstance().step(1.0f / 60);
  EXPECT_EQ(RunningId(), 14);
}

}  // namespace
