#pragma once
// The lobby screens' suites over the Android side: the screen's layout
// folder and the table fixtures' pictures on the search paths, the lobby's
// types registered, a lobby object of the suite's, and the screen of a
// scene id run on a view of 960 x 640 with one frame drawn. Tear-down ends
// the scene and forgets the loaded layouts.
//
//   class StoreTest : public ScreenJvmFixture {};
//   uiStore* store = open<SceneStore, uiStore>(11);

#include "lobby/LobbyRegistrar.h"

#include "tests/app/AppJvmFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/ILobby.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ScreenJvmFixture : public AppJvmFixture {
 protected:
  // The folders searched, the screen's layout folder first; the lobby the
  // screens talk to (the suite's, owned by it).
  void SetUpScreens(const std::vector<std::string>& folders, ILobby* lobby) {
    AppJvmFixture::SetUp();
    engine::Files::instance().setSearchPaths(folders);
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    CSceneFlow::ms_sceneData = {};
    CSceneFlow::ms_nLastTarget = 0;
    g_lpLobby = lobby;
  }
  void TearDown() override {
    closeScreen();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CSceneFlow::ms_sceneData = {};
    g_lpLobby = nullptr;
    AppJvmFixture::TearDown();
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  // The root of the scene id's screen, run with one frame; null when the
  // scene or its root is not of the types asked.
  template <class SceneT, class RootT>
  RootT* open(int id) {
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    engine::Scene* scene = ISceneFlow::getScenePtr(id);
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    director().runWithScene(scene);
    director().step(1.0f / 60);
    auto* layer = dynamic_cast<SceneT*>(scene->getChildren().front());
    return layer ? dynamic_cast<RootT*>(layer->GetRootGui()) : nullptr;
  }
  // Ends the running scene, so that the next open starts afresh.
  static void closeScreen() {
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
};
