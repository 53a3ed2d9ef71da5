// The lobby's list panels. A build of 40 rooms in the site panel of the
// lobby fixture layout (room button, name and caption texts, logo, load
// bar, dividing lines, extra buttons of two ids with their texts and
// numbers, 120 items in all) and its clear, beside the bare build of 40
// room buttons; and one frame of a flung scroll panel of 40 children,
// beside a frame of the same panel at rest. Prints microseconds per build
// and per frame. Aims: a build under 5 ms, a flung frame under 50 us.

#include "lobby/LobbyRegistrar.h"
#include "lobby/panels/uiPanel.h"
#include "lobby/sites/CCfgSitePanel.h"

#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr unsigned kRooms = 40;
constexpr float kFrame = 1.0f / 60;

class Stage {
 public:
  explicit Stage(const char* root = "KW_SITES") {
    RegisterConfigTypes();
    RegisterLobbyTypes();
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    scene_ = engine::create<engine::Scene>();
    director().runWithScene(scene_);
    // The toolkit's fonts and the table's pictures.
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    engine::Files::instance().addSearchPathInFront(TABLE_FIXTURES);
    ok_ = CResMgr::instance()->parseXML("res_table.xml");
    layer_ = engine::create<CBaseScene>();
    scene_->addChild(layer_);
    ok_ = ok_ && ui_.CreateCfgUI(std::string(LOBBY_FIXTURES) + "sites.xml", root, layer_->GetRootGui());
    director().step(0);
  }
  ~Stage() {
    ui_.ReleaseCfgUI();
    GUIConfigRemoveCache();
    engine::Files::instance().removeSearchPath(TABLE_FIXTURES);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
  bool ok() const { return ok_; }
  template <class Binder>
  Binder* Get(const char* key) {
    return dynamic_cast<Binder*>(ui_.FindBinder(key));
  }
  GUI* Top() const { return layer_->GetRootGui(); }
  static engine::Director& director() { return engine::Director::getInstance(); }

 private:
  engine::Scene* scene_ = nullptr;
  CBaseScene* layer_ = nullptr;
  CCfgUI ui_;
  bool ok_ = false;
};

// Builds and clears rooms; the clear and its release are not timed.
void BuildRooms(benchmark::State& state, const char* root, const char* key) {
  Stage stage(root);
  auto* sites = stage.ok() ? stage.Get<CCfgSitePanel>(key) : nullptr;
  if (!sites) {
    state.SkipWithError("the site layout does not build");
    return;
  }
  for (auto _ : state) {
    sites->SetRoomCount(kRooms);
    state.PauseTiming();
    sites->ClearSiteUI();
    CGAtr::ReleaseWillDeletes();
    engine::ReleasePool::instance().drain();
    state.ResumeTiming();
  }
}

void BM_SiteRoomsDressed(benchmark::State& state) { BuildRooms(state, "KW_SITES", "KW_SITE"); }
void BM_SiteRoomsBare(benchmark::State& state) { BuildRooms(state, "KW_TV", "KW_TV_SITE"); }

// A panel ten windows wide with 40 children in a window of 800 x 400.
uiPanel* MakeFlingPanel(GUI* top) {
  auto* window = new GUI();
  window->Create("window", 800, 400, nullptr, nullptr);
  top->AppendChild(window, 0, 0);
  auto* panel = new uiPanel();
  panel->Create("panel", 8000, 400, nullptr, nullptr);
  window->AppendChild(panel, 0, 0);
  for (unsigned i = 0; i < kRooms; ++i) {
    auto* child = new GUI();
    child->FromAnimate("item", "T.Button3", 0, 0, nullptr, nullptr);
    panel->AppendChild(child, static_cast<float>(i) * 200, 100);
  }
  return panel;
}

// A quick swipe to the left, lifted without rest.
void Fling(uiPanel* panel) {
  panel->SetStartPos(0, 0);
  engine::Input::touchBegan(0, 700, 200);
  for (float x = 650; x >= 450; x -= 50) engine::Input::touchMoved(0, x, 200);
  engine::Input::touchEnded(0, 450, 200);
}

void BM_PanelFrameFlung(benchmark::State& state) {
  Stage stage;
  uiPanel* panel = MakeFlingPanel(stage.Top());
  Fling(panel);
  Stage::director().step(kFrame);
  if (panel->GetMoveID() < 0) {
    state.SkipWithError("the swipe does not fling the panel");
    return;
  }
  for (auto _ : state) {
    Stage::director().step(kFrame);
    if (panel->GetMoveID() < 0) {
      state.PauseTiming();
      Fling(panel);
      state.ResumeTiming();
    }
  }
}

void BM_PanelFrameResting(benchmark::State& state) {
  Stage stage;
  MakeFlingPanel(stage.Top());
  for (auto _ : state) Stage::director().step(kFrame);
}

BENCHMARK(BM_SiteRoomsDressed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SiteRoomsBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelFrameFlung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelFrameResting)->Unit(benchmark::kMicrosecond);

}  // namespace
