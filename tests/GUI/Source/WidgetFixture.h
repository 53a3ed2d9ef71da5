#pragma once
// The widget test fixture of the toolkit's suites: a director with a
// 960 x 640 view running a scene whose root widget (960 x 640, top-left at
// (0, 0)) hangs directly under the scene node, as a scene's root does.
// frame() steps the director by 1/60 s. Everything is emptied after each
// case so that no widget, scene or autoreleased object leaks into the next.
// A suite that draws overrides Headless() to get the headless back end (a
// GL ES 2 context on Mesa; a machine without one fails the case).
//
//   class MyTest : public WidgetTest {};
//   TEST_F(MyTest, Shows) {
//     GUI* w = MakeWidget("w", 100, 40);
//     root->AppendChild(w, 10, 20);
//     frame();
//   }

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

class WidgetTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 640;

  // Whether the case draws through the headless back end.
  virtual bool Headless() const { return false; }

  void SetUp() override {
    if (Headless()) {
      headless = engine::HeadlessView::create(static_cast<int>(kWidth), static_cast<int>(kHeight));
      ASSERT_NE(headless, nullptr);
      director().setView(headless);
    } else {
      auto* view = new engine::View();
      view->setFrameSize(kWidth, kHeight);
      director().setView(view);
      view->release();
    }
    scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    root = MakeWidget("root", static_cast<LONG>(kWidth), static_cast<LONG>(kHeight));
    scene->addChild(root->GetNode());
    root->SetStartPos(0, 0);
    frame();
  }

  void TearDown() override {
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }

  // A plain widget of the given size with its WidgetSprite node; the node
  // is autoreleased, so attach it within the frame.
  template <typename Widget = GUI>
  static Widget* MakeWidget(const char* caption, LONG w, LONG h) {
    auto* widget = new Widget();
    EXPECT_TRUE(widget->Create(caption, w, h, nullptr, nullptr));
    return widget;
  }

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void frame(float dt = 1.0f / 60) { director().step(dt); }

  engine::HeadlessView* headless = nullptr;
  engine::Scene* scene = nullptr;
  GUI* root = nullptr;
};
