#pragma once
// The single-player table (scene 14) run by the scene flow on a headless
// view on the shipped assets, with the touch player at its own seat: the
// fixture base of the suites that play or read the whole table.
//
//   class MyTableTest : public SinglePlayerTableTest<> {};
//   TEST_F(MyTableTest, Plays) {
//     StartTable(960, 640, 1700000000);
//     if (HasFatalFailure()) return;
//     player->PlayUntil([this] { return Find("KW_END_PANEL") != nullptr; }, 20000);
//   }
//
// The design resolution is the view's own size, as the launcher sets it, so
// that the table picks the layout variant of that screen size.

#include "tests/peers/KeyPlayer.h"
#include "tests/peers/TableOnScreen.h"
#include "tests/peers/TouchPlayer.h"

#include "app/flow/ISceneFlow.h"
#include "config/CLCFG.h"
#include "config/GUIConfig.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

template <class Base = ::testing::Test>
class SinglePlayerTableTest : public Base {
 protected:
  void SetUp() override {
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
  }
  void TearDown() override {
    player.reset();
    keys.reset();
    CGAtr::ReleaseWillDeletes();
    engine::Director::getInstance().end();
    engine::Director::getInstance().step(0);
    engine::ReleasePool::instance().drain();
    // The next table, maybe of another screen size, reads its layout anew.
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }

  // The view, the player (its clocks starting at the second start) and the
  // scene flow, until the table window stands.
  void StartTable(int width, int height, std::time_t start) {
    player = std::make_unique<TouchPlayer>([this](const std::string& key) { return Find(key); }, start);
    OpenTable(width, height);
    if (this->HasFatalFailure()) return;
    ASSERT_GE(player->PlayUntil([this] { return Window() != nullptr; }, 600), 0) << "no table window";
  }
  // The view and the scene flow's start, for whichever player drives the
  // frames (the touch player or the key player).
  void OpenTable(int width, int height) {
    view = engine::HeadlessView::create(width, height);
    ASSERT_NE(view, nullptr);
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                  engine::View::Policy::ShowAll);
    engine::Director::getInstance().setView(view);
    ISceneFlow::setStartScene(14);
    ISceneFlow::init();
  }

  MainWnd* Window() const { return TableWindow(); }
  GUI* Find(const std::string& key) const { return TableWidget(key); }

  engine::HeadlessView* view = nullptr;
  std::unique_ptr<TouchPlayer> player;
  std::unique_ptr<KeyPlayer> keys;
};
