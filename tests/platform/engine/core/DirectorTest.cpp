/*
 * Checks when the Director carries out what it is asked to do: scene changes, ending, actions,
 * queued work and stopping. Requests are made first, and then frame() or mainLoop() runs the step
 * in which they take effect. Scenes write their hooks into a shared list, so the tests can compare
 * exact order. The last test covers the View alone, with its scaling, bars and coordinate mapping.
 */
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/core/View.h"
#include "platform/engine/actions/Wait.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by all logged scenes. Tests clear it between stages so that each comparison covers one
// change.
std::vector<std::string> events;

// Each hook logs before it calls the base class, so a scene's entry precedes whatever the base
// call sets off.
class LoggedScene : public engine::Scene {
 public:
  explicit LoggedScene(std::string name) : name_(std::move(name)) {}
  void onEnter() override {
    events.push_back(name_ + ".enter");
    Scene::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    events.push_back(name_ + ".finished");
    Scene::onEnterTransitionDidFinish();
  }
  void onExit() override {
    events.push_back(name_ + ".exit");
    Scene::onExit();
  }
  void cleanup() override {
    events.push_back(name_ + ".cleanup");
    Scene::cleanup();
  }

 private:
  std::string name_;
};

class DirectorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
  }
  // The scene comes back autoreleased: callers hand it to the director and do not release it.
  static LoggedScene* scene(const char* name) { return engine::create<LoggedScene>(name); }
};

using Events = std::vector<std::string>;

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextFrameWithTheirHooks) {
  LoggedScene* a = scene("a");
  director().runWithScene(a);
  // The request is merely stored; the scene starts running in the next frame.
  EXPECT_EQ(director().getRunningScene(), nullptr);
  frame();
  EXPECT_EQ(director().getRunningScene(), a);
  EXPECT_EQ(events, (Events{"a.enter", "a.finished"}));

  events.clear();
  LoggedScene* b = scene("b");
  director().pushScene(b);
  frame();
  EXPECT_EQ(events, (Events{"a.exit", "b.enter", "b.finished"}));  // a stays, not cleaned
  EXPECT_EQ(director().getSceneCount(), 2u);

  events.clear();
  director().replaceScene(scene("c"));
  frame();
  // Replacing touches the top of the stack: b is cleaned up, while a stays below it without
  // hearing anything.
  EXPECT_EQ(events, (Events{"b.exit", "b.cleanup", "c.enter", "c.finished"}));

  events.clear();
  director().popScene();
  frame();
  // The scene underneath enters afresh, with both enter hooks, since it left with an exit when b
  // was pushed.
  EXPECT_EQ(events, (Events{"c.exit", "c.cleanup", "a.enter", "a.finished"}));
  EXPECT_EQ(director().getRunningScene(), a);
  EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
  director().runWithScene(scene("a"));
  frame();
  director().popScene();
  frame();
  EXPECT_TRUE(director().isEnded());
  EXPECT_EQ(director().getRunningScene(), nullptr);
  // Ending also drops the view, after which mainLoop() answers false.
  EXPECT_FALSE(director().hasView());
  EXPECT_FALSE(director().mainLoop());
  EXPECT_EQ(events, (Events{"a.enter", "a.finished", "a.exit", "a.cleanup"}));
}

TEST_F(DirectorTest, TheEndHookRunsOnceWhileTheSceneAndViewStillExist) {
  struct Row {
    const char* how;
    void (*end)();
  };
  const Row rows[] = {
      {"end()", [] { director().end(); }},
      {"popping the last scene", [] { director().popScene(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    // The previous round's ending took the view away, so each row brings its own. setView() keeps
    // a reference, which lets the creator release its own at once.
    auto* view = new engine::View();
    director().setView(view);
    view->release();
    director().runWithScene(scene("a"));
    frame();
    events.clear();
    int calls = 0;
    // The hook captures the local `calls`, so it is removed at the end of each round, before
    // `calls` dies and TearDown() ends the director once more.
    director().setEndHook([&] {
      ++calls;
      EXPECT_TRUE(director().hasView());
      EXPECT_NE(director().getRunningScene(), nullptr);
      EXPECT_TRUE(events.empty());  // before the scene exits
    });
    row.end();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(director().isEnded());
    // A further frame after the ending must not call the hook again.
    frame();
    EXPECT_EQ(calls, 1);
    director().setEndHook(nullptr);
  }
}

TEST_F(DirectorTest, ActionsRunBeforeTheUpdatesOfTheSameFrame) {
  auto* a = scene("a");
  director().runWithScene(a);
  frame();
  std::vector<std::string> order;
  // The wait of 0.01 s is shorter than a frame of 1/60 s, about 0.0167, so the callback is reached
  // within the single frame below.
  a->runAction(engine::Sequence::create(
      {engine::Wait::create(0.01f), engine::CallFunc::create([&] { order.push_back("ending action"); })}));
  engine::Node notifier;
  // Even a priority of -11 comes after the actions. The three entries are registered in a
  // different order from the expected one, so registration order cannot explain the result.
  director().getScheduler().scheduleUpdate(&notifier, -11, [&](float) {
    order.push_back("notifier");
  });
  director().getScheduler().performInMainThread([&] { order.push_back("queue"); });
  frame();
  // The node and the captured list live on the stack, so the update must be gone before the test
  // returns.
  director().getScheduler().unscheduleUpdate(&notifier);
  EXPECT_EQ(order, (std::vector<std::string>{"queue", "ending action", "notifier"}));
}

TEST_F(DirectorTest, StoppedFramesSkipStepsOfTheMainLoop) {
  director().runWithScene(scene("a"));
  director().stopAnimation();
  // A stopped director still answers true, meaning it has not ended, but leaves the pending scene
  // waiting.
  EXPECT_TRUE(director().mainLoop());
  EXPECT_EQ(director().getRunningScene(), nullptr);
  director().startAnimation();
  EXPECT_TRUE(director().mainLoop());
  EXPECT_NE(director().getRunningScene(), nullptr);
}

TEST_F(DirectorTest, WindowSizeIsTheDesignResolution) {
  EXPECT_TRUE(director().hasView());
  director().getView()->setDesignResolutionSize(480, 320, engine::View::Policy::ShowAll);
  // The view's frame is 960 x 640, so 480 x 320 shows that the design size is reported, and that a
  // new scene takes it as its content size.
  EXPECT_EQ(director().getWindowSize(), engine::Size(480, 320));
  EXPECT_EQ(engine::create<engine::Scene>()->getContentSize(), engine::Size(480, 320));
  director().setView(nullptr);
  EXPECT_EQ(director().getWindowSize(), engine::Size(0, 0));
}

TEST(ViewTest, ShowAllLetterboxesAndMapsFramePixels) {
  struct Case {
    float frameW, frameH;
    engine::Rect viewport;
    engine::Vec2 pixel, design;
  };
  // ShowAll takes the smaller of the two ratios. For 1280 x 720 that is min(1.333, 1.125) = 1.125:
  // the design becomes 1080 wide and leaves (1280 - 1080) / 2 = 100 on each side. For 960 x 960 it
  // is 1, with bars of (960 - 640) / 2 = 160, so pixel y 800 maps to 640.
  const Case cases[] = {
      {960, 640, {0, 0, 960, 640}, {480, 320}, {480, 320}},
      {1280, 720, {100, 0, 1080, 720}, {100, 0}, {0, 0}},           // bars left and right
      {960, 960, {0, 160, 960, 640}, {960, 800}, {960, 640}},        // bars top and bottom
      {1920, 1280, {0, 0, 1920, 1280}, {960, 640}, {480, 320}},
  };
  for (const Case& c : cases) {
    engine::View view;
    view.setFrameSize(c.frameW, c.frameH);
    view.setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    EXPECT_EQ(view.getViewport(), c.viewport);
    const engine::Vec2 design = view.frameToDesign(c.pixel);
    EXPECT_NEAR(design.x, c.design.x, 1e-3);
    EXPECT_NEAR(design.y, c.design.y, 1e-3);
  }
  engine::View view;
  view.setFrameSize(960, 640);
  // With no design size set, the frame's height serves for the flip: 640 - 40 = 600.
  EXPECT_EQ(view.designToGL({10, 40}), engine::Vec2(10, 600));
}

}  // namespace
