#pragma once
// A director with a 960 x 640 view for each test, emptied afterwards so that
// no scene, action or autoreleased object leaks into the next test.

#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
  }

  void TearDown() override {
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void frame(float dt = 1.0f / 60) { director().step(dt); }
};
