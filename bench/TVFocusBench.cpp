// One per-frame update of the TV focus tool with 300 registered widgets
// nested six levels deep (50 chains of six) in one layer of six rows: the
// frame check, the face layer's search with every widget's walk to the root,
// and the refresh of the visibility cache. Prints microseconds per update.
// Aim: under 50 us.

#include "config/CBinder.h"
#include "config/uiTVTool.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kChains = 50;
constexpr int kDepth = 6;

// The screen's root: a plain widget that is its own binder.
class RootBinder : public GUI, public CBinder {
 public:
  GUI* GetGui() override { return this; }
  bool CreateSelf(CCfg*, GUI*, GUI*) override { return true; }
  bool UpdateAllAttribute() override { return true; }
};

class Stage {
 public:
  Stage() {
    auto* view = new engine::View();
    view->setFrameSize(1280, 720);
    director().setView(view);
    view->release();
    scene_ = engine::create<engine::Scene>();
    director().runWithScene(scene_);
    engine::Files::instance().addSearchPathInFront(TV_FIXTURES);
    (void)CBaseScene::LoadRes("tvres.xml");
    root_ = new RootBinder();
    root_->Create("root", 1280, 720, nullptr, nullptr);
    scene_->addChild(root_->GetNode());
    tool_ = uiTVTool::CreateOneTVTool(root_);
    if (!tool_) return;
    for (int chain = 0; chain < kChains; ++chain) {
      GUI* parent = root_;
      for (int level = 0; level < kDepth; ++level) {
        auto* widget = new GUI();
        widget->Create("w", 20, 20, nullptr, nullptr);
        parent->AppendChild(widget, static_cast<float>(chain % 10 * 100 + level * 2),
                            static_cast<float>(chain / 10 * 100 + level * 2));
        tool_->AppendTVGui(widget, 1100 + level * 100 + chain % 10);
        parent = widget;
      }
    }
    tool_->AutoChooseFocus();
    director().step(0);
  }
  ~Stage() {
    engine::Files::instance().removeSearchPath(TV_FIXTURES);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
  uiTVTool* tool() const { return tool_; }

 private:
  static engine::Director& director() { return engine::Director::getInstance(); }
  engine::Scene* scene_ = nullptr;
  RootBinder* root_ = nullptr;
  uiTVTool* tool_ = nullptr;
};

void BM_TVFocusUpdate(benchmark::State& state) {
  Stage stage;
  if (!stage.tool() || !stage.tool()->GetKeyFocusGui()) {
    state.SkipWithError("the tool or its focus is missing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(stage.tool()->OnUpdate(0));
}

BENCHMARK(BM_TVFocusUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
