// Building and releasing a configured screen of 200 widgets (plain
// widgets, nine-slice pictures and TrueType labels, a fifth of them nested one
// level) under a 1280 x 720 parent, through the screen owner. Cold: the
// layout is read and every record and binder is made anew; warm: the
// screen root is cached and the pools hand back the binders of the last
// round. Prints microseconds per build and release. Aim: warm under 2 ms.

#include "config/CBinder.h"
#include "config/CCfgUI.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/GuiRecyc.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kWidgets = 200;
constexpr const char* kKey = "KW_BENCH";

// Writes the screen's layout once and answers its path.
const std::string& LayoutFile() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "bench_config_screen.xml";
    std::ofstream out(file);
    const char* types[] = {"Gui", "StyleCtrl", "TextCtrl"};
    out << "<Layouts>\n<GUI Key=\"" << kKey << "\" Type=\"Gui\">\n";
    for (int i = 0; i < kWidgets;) {
      const bool nested = i % 5 == 0 && i + 1 < kWidgets;
      out << "<GUI Type=\"" << types[i % 3] << "\" Key=\"KW_W" << i << "\" Size=\"40, 20\" Offset=\""
          << (i % 20) * 45 << ", " << (i / 20) * 30 << "\" HorAlign=\"CC\" Text=\"w\"" << (nested ? ">" : "/>")
          << "\n";
      ++i;
      if (nested) {
        out << "  <GUI Type=\"Gui\" Key=\"KW_W" << i << "\" Ref=\"KW_W" << i - 1
            << "\" Size=\"10, 10\"/>\n</GUI>\n";
        ++i;
      }
    }
    out << "</GUI>\n</Layouts>\n";
    return file.string();
  }();
  return path;
}

class Stage {
 public:
  Stage() {
    RegisterConfigTypes();
    auto* view = new engine::View();
    view->setFrameSize(1280, 720);
    director().setView(view);
    view->release();
    scene_ = engine::create<engine::Scene>();
    director().runWithScene(scene_);
    parent_ = new GUI();
    parent_->Create("parent", 1280, 720, nullptr, nullptr);
    scene_->addChild(parent_->GetNode());
    director().step(0);
  }
  ~Stage() {
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
  GUI* parent() const { return parent_; }

  // One build and release; false when the build fails.
  static bool Round(CCfgUI& ui, GUI* parent) {
    if (!ui.CreateCfgUI(LayoutFile(), kKey, parent)) return false;
    CBinder* root = ui.GetBinder();
    root->ReleaseChildren();
    ui.ReleaseCfgUI();
    root->GetGui()->RemoveSelf(FALSE);
    ReleaseGuiBinder(root);
    engine::ReleasePool::instance().drain();
    return true;
  }

 private:
  static engine::Director& director() { return engine::Director::getInstance(); }
  engine::Scene* scene_ = nullptr;
  GUI* parent_ = nullptr;
};

void BM_ConfigScreenCold(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    // A fresh owner opens fresh pools; the cached root goes first.
    GUIConfigRemoveCache();
    CCfgUI ui;
    if (!Stage::Round(ui, stage.parent())) {
      state.SkipWithError("the screen does not build");
      return;
    }
  }
  GUIConfigRemoveCache();
}

void BM_ConfigScreenWarm(benchmark::State& state) {
  Stage stage;
  CCfgUI ui;
  if (!Stage::Round(ui, stage.parent())) {
    state.SkipWithError("the screen does not build");
    return;
  }
  for (auto _ : state) Stage::Round(ui, stage.parent());
  GUIConfigRemoveCache();
}

BENCHMARK(BM_ConfigScreenCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigScreenWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
