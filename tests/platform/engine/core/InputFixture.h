/*
 * Gives input tests a running scene and layers that turn every callback into a line of text. A
 * test adds listeners with layer(), sends input, and compares `heard`, where lines from all
 * listeners are mixed in order of arrival. The window is wider than the design, so mistakes in
 * scaling or in the bar offset show up in the logged coordinates.
 */
#pragma once
// A 960 x 640 design in a 1280 x 720 window with a running scene, and
// layers that write down every input they hear.

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

using engine::Touches;

// What the listeners heard, in order.
inline std::vector<std::string> heard;

// Describes the first touch of the set, and no others. %g drops trailing zeros, so a touch at the
// centre reads "1 view(480,320) was(480,320) gl(480,320)".
inline std::string where(const Touches& t) {
  const auto& touch = t.front();
  char text[128];
  std::snprintf(text, sizeof text, "%d view(%g,%g) was(%g,%g) gl(%g,%g)", touch.getId(),
                touch.getLocationInView().x, touch.getLocationInView().y,
                touch.getPreviousLocationInView().x, touch.getPreviousLocationInView().y,
                touch.getLocation().x, touch.getLocation().y);
  return text;
}

class Listener : public engine::Layer {
 public:
  explicit Listener(std::string name) : name_(std::move(name)) {}
  void touchesBegan(const Touches& t) override { say("began " + where(t)); }
  void touchesMoved(const Touches& t) override { say("moved " + where(t)); }
  void touchesEnded(const Touches& t) override { say("ended " + where(t)); }
  void touchesCancelled(const Touches& t) override { say("cancelled " + where(t)); }
  void keyDown(int key, int value) override {
    say("down " + std::to_string(key) + "," + std::to_string(value));
  }
  void keyUp(int key, int value) override {
    say("up " + std::to_string(key) + "," + std::to_string(value));
  }
  // The second argument is not logged, unlike for keyDown() and keyUp().
  void keyChar(int code, int) override { say("char " + std::to_string(code)); }
  void keyBackClicked() override { say("back"); }
  void keyMenuClicked() override { say("menu"); }
  // Values are cut to whole numbers and the axes joined without separators: (1, 2, 3) at time 4
  // reads "shake 123@4".
  void accelerated(const engine::Acceleration& a) override {
    say("shake " + std::to_string(static_cast<int>(a.x)) + std::to_string(static_cast<int>(a.y)) +
        std::to_string(static_cast<int>(a.z)) + "@" +
        std::to_string(static_cast<int>(a.timestamp)));
  }

 private:
  // Prefixes the layer's name, so tests with several listeners can tell who heard what.
  void say(const std::string& what) { heard.push_back(name_ + ": " + what); }
  std::string name_;
};

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    // A 1280 x 720 window shows the 960 x 640 design at 1.125 with 100-pixel bars.
    director().getView()->setFrameSize(1280, 720);
    // Must precede the scene's creation, because a new scene takes its content size from the
    // design resolution.
    director().getView()->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    // runWithScene() waits for the next frame, so one is run here and tests start with the scene
    // already running.
    frame();
  }

  // The scene keeps the layer, so the returned pointer is borrowed and must not be released by the
  // test.
  Listener* layer(const char* name, bool touch, bool keys, bool accelerometer, int z = 0) {
    auto* l = engine::create<Listener>(name);
    l->setTouchEnabled(touch);
    l->setKeypadEnabled(keys);
    l->setAccelerometerEnabled(accelerometer);
    scene->addChild(l, z);
    return l;
  }

  engine::Scene* scene = nullptr;
};

}  // namespace engine::test
