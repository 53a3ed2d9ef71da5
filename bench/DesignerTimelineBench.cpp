// The animation board's recording and playback on a live configured
// widget: InitStep of the five time lines of a one-second animation (every
// property, 61 frames), and one GoFrame, which only sets the values the
// lines recorded. Prints microseconds for each, in one run beside the aims
// (aim_us): under 2 ms to record, under 10 us a frame.

#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/uiMenu.h"

#include "config/CBinder.h"
#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class Stage {
 public:
  Stage() {
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    scene_ = engine::create<engine::Scene>();
    director().runWithScene(scene_);
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    engine::Files::instance().addSearchPathInFront(TABLE_FIXTURES);
    engine::Files::instance().addSearchPathInFront(ANI_FIXTURES);
    RegisterConfigTypes();
    if (!CResMgr::instance()->parseXML("res_table.xml")) return;
    GUIAnimation::InitAnimationMap((std::string(ANI_FIXTURES) + "GUIAnimation.xml").c_str());
    root_ = new GUI();
    root_->Create("root", 960, 640, nullptr, nullptr);
    scene_->addChild(root_->GetNode());
    // The board's choosers read their kinds through the shared menus.
    uiMenu::InitMenuMap(root_);
    ui_ = std::make_unique<CCfgUI>();
    if (!ui_->CreateCfgUI("AniLayout.xml", "KW_ANI", root_)) return;
    binder_ = ui_->FindBinder("KW_MOVER");
    board_ = new uiAniBoard();
    if (!board_->Create("uiAniBoard", 960, 213, root_, nullptr) || !root_->AppendChild(board_, 0, 427)) {
      delete board_;
      board_ = nullptr;
      return;
    }
    board_->SetBoardWithBinder(binder_);
    director().step(0);
  }
  ~Stage() {
    ui_.reset();
    engine::Files::instance().removeSearchPath(ANI_FIXTURES);
    engine::Files::instance().removeSearchPath(TABLE_FIXTURES);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
  // True when the board shows the animation's 61 frames on five lines.
  bool ready() const {
    if (!board_ || !binder_ || board_->GetFrameCount() != 61) return false;
    for (int line = 0; line < uiAniBoard::LINE_COUNT; ++line)
      if (!board_->GetLine(static_cast<uiAniBoard::Line>(line))->GetSequenceProperty()) return false;
    return true;
  }
  uiAniBoard* board() const { return board_; }
  CBinder* binder() const { return binder_; }

 private:
  static engine::Director& director() { return engine::Director::getInstance(); }
  engine::Scene* scene_ = nullptr;
  GUI* root_ = nullptr;
  std::unique_ptr<CCfgUI> ui_;
  CBinder* binder_ = nullptr;
  uiAniBoard* board_ = nullptr;
};

void BM_InitStepFiveLines(benchmark::State& state) {
  Stage stage;
  if (!stage.ready()) {
    state.SkipWithError("the board did not load the animation");
    return;
  }
  for (auto _ : state) {
    for (int line = 0; line < uiAniBoard::LINE_COUNT; ++line)
      stage.board()->GetLine(static_cast<uiAniBoard::Line>(line))->InitStep(stage.binder());
  }
  state.counters["aim_us"] = 2000;
}

void BM_GoFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.ready()) {
    state.SkipWithError("the board did not load the animation");
    return;
  }
  UINT frame = 0;
  for (auto _ : state) {
    stage.board()->GoFrame(frame);
    frame = frame == 60 ? 0 : frame + 1;
  }
  state.counters["aim_us"] = 10;
}

BENCHMARK(BM_InitStepFiveLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
