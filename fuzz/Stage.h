#pragma once
// A director with a plain view (no drawing) running a scene whose root
// widget fills it, as the toolkit's widget tests have: the stage of the
// targets that build screens. Made once, on the first call; the library's
// log is silenced with it.
#include "GUI/Source/GUI.h"
#include "fuzz/QuietLog.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

namespace Stage {

inline constexpr float kWidth = 960;
inline constexpr float kHeight = 640;

inline engine::Director& director() { return engine::Director::getInstance(); }

inline void Frame() { director().step(1.0f / 60); }

inline GUI* Root() {
  static GUI* const root = [] {
    QuietLog();
    auto* view = new engine::View();
    view->setFrameSize(kWidth, kHeight);
    director().setView(view);
    view->release();
    engine::Scene* scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    auto* widget = new GUI();
    widget->Create("root", static_cast<LONG>(kWidth), static_cast<LONG>(kHeight), nullptr, nullptr);
    scene->addChild(widget->GetNode());
    widget->SetStartPos(0, 0);
    Frame();
    return widget;
  }();
  return root;
}

}  // namespace Stage
