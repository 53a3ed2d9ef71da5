#include "platform/engine/core/Application.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/backend/Launcher.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

extern "C" {
void Java_com_qx_desktop_Main_nativeInit(JNIEnv*, jclass, jint, jint);
jboolean Java_com_qx_desktop_Main_nativeRender(JNIEnv*, jclass);
void Java_com_qx_desktop_Main_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_qx_desktop_Main_nativeTouchesMove(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_qx_desktop_Main_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_qx_desktop_Main_nativeTouchesCancel(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_qx_desktop_Main_nativeKeyDown(JNIEnv*, jclass, jint, jint);
void Java_com_qx_desktop_Main_nativeKeyUp(JNIEnv*, jclass, jint, jint);
void Java_com_qx_desktop_Main_nativeChar(JNIEnv*, jclass, jint, jint);
void Java_com_qx_desktop_Main_nativeOnPause(JNIEnv*, jclass);
void Java_com_qx_desktop_Main_nativeOnResume(JNIEnv*, jclass);
}

namespace {

using engine::Touches;
using engine::Vec2;

std::vector<std::string> heard;

std::string where(const Touches& t) {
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
  void keyDown(int key, int value) override { say("down " + std::to_string(key) + "," + std::to_string(value)); }
  void keyUp(int key, int value) override { say("up " + std::to_string(key) + "," + std::to_string(value)); }
  void keyChar(int code, int) override { say("char " + std::to_string(code)); }
  void keyBackClicked() override { say("back"); }
  void keyMenuClicked() override { say("menu"); }
  void accelerated(const engine::Acceleration& a) override {
    say("shake " + std::to_string(static_cast<int>(a.x)) + std::to_string(static_cast<int>(a.y)) +
        std::to_string(static_cast<int>(a.z)) + "@" + std::to_string(static_cast<int>(a.timestamp)));
  }

 private:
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
    director().getView()->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    frame();
  }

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

TEST_F(InputTest, TouchesAreMappedFromFramePixelsThroughTheLetterbox) {
  layer("board", true, false, false);
  engine::Input::touchBegan(3, 640, 360);
  engine::Input::touchMoved(3, 100, 0);
  engine::Input::touchEnded(3, 100 + 1080, 720);
  engine::Input::touchBegan(4, 100, 720);
  engine::Input::touchCancelled(4, 100, 720);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "board: began 3 view(480,320) was(480,320) gl(480,320)",
                       "board: moved 3 view(0,0) was(480,320) gl(0,640)",
                       "board: ended 3 view(960,640) was(0,0) gl(960,0)",
                       "board: began 4 view(0,640) was(0,640) gl(0,0)",
                       "board: cancelled 4 view(0,640) was(0,640) gl(0,0)",
                   }));
}

TEST_F(InputTest, KeysGoToKeypadLayersAndBackAndMenuToTheirOwnHooks) {
  layer("keys", false, true, false);
  layer("deaf", true, false, true);
  engine::Input::keyDown(19, 0);
  engine::Input::keyUp(19, 1);
  engine::Input::keyChar(65, 0);
  engine::Input::keyDown(engine::Layer::kKeyBack, 0);
  engine::Input::keyUp(engine::Layer::kKeyBack, 0);
  engine::Input::keyDown(engine::Layer::kKeyMenu, 0);
  engine::Input::keyUp(engine::Layer::kKeyMenu, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"keys: down 19,0", "keys: up 19,1", "keys: char 65",
                                             "keys: back", "keys: menu"}));
}

TEST_F(InputTest, AccelerometerSamplesGoToEnabledLayersOnly) {
  layer("still", true, true, false);
  layer("tilt", false, false, true);
  engine::Input::accelerated(1, 2, 3, 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"tilt: shake 123@4"}));
}

TEST_F(InputTest, TopmostLayersHearFirstAndLayersOutsideTheSceneNever) {
  layer("bottom", true, false, false, 0);
  layer("top", true, false, false, 5);
  auto* outside = engine::create<Listener>("outside");
  outside->setTouchEnabled(true);
  outside->retain();
  engine::Input::touchBegan(0, 640, 360);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].substr(0, 4), "top:");
  EXPECT_EQ(heard[1].substr(0, 7), "bottom:");
  outside->release();
}

TEST_F(InputTest, NothingHappensWithoutARunningScene) {
  layer("board", true, true, true);
  director().end();
  frame();
  engine::Input::touchBegan(0, 1, 1);
  engine::Input::keyDown(4, 0);
  EXPECT_TRUE(heard.empty());
}

class Game : public engine::Application {
 public:
  bool didFinishLaunching() override {
    heard.push_back("launched");
    return launches;
  }
  void didEnterBackground() override { heard.push_back("background"); }
  void willEnterForeground() override { heard.push_back("foreground"); }
  bool launches = true;
};

TEST_F(InputTest, LauncherExportsReachTheHandlerTheInputAndTheApplication) {
  Java_com_qx_desktop_Main_nativeInit(nullptr, nullptr, 800, 480);  // no handler: nothing
  engine::Launcher::setInitHandler([](int w, int h) {
    heard.push_back("init " + std::to_string(w) + "x" + std::to_string(h));
  });
  Java_com_qx_desktop_Main_nativeInit(nullptr, nullptr, 800, 480);
  engine::Launcher::setInitHandler(nullptr);

  layer("board", true, true, false);
  Java_com_qx_desktop_Main_nativeTouchesBegin(nullptr, nullptr, 1, 640, 360);
  Java_com_qx_desktop_Main_nativeTouchesMove(nullptr, nullptr, 1, 640, 360);
  Java_com_qx_desktop_Main_nativeTouchesEnd(nullptr, nullptr, 1, 640, 360);
  Java_com_qx_desktop_Main_nativeTouchesCancel(nullptr, nullptr, 2, 640, 360);
  Java_com_qx_desktop_Main_nativeKeyDown(nullptr, nullptr, 20, 0);
  Java_com_qx_desktop_Main_nativeKeyUp(nullptr, nullptr, 20, 0);
  Java_com_qx_desktop_Main_nativeChar(nullptr, nullptr, 97, 0);

  Java_com_qx_desktop_Main_nativeOnPause(nullptr, nullptr);  // no application: nothing
  {
    Game game;
    EXPECT_EQ(game.run(), 0);
    game.launches = false;
    EXPECT_EQ(game.run(), 1);
    Java_com_qx_desktop_Main_nativeOnPause(nullptr, nullptr);
    Java_com_qx_desktop_Main_nativeOnResume(nullptr, nullptr);
  }
  EXPECT_EQ(engine::Application::getInstance(), nullptr);

  EXPECT_EQ(heard, (std::vector<std::string>{
                       "init 800x480",
                       "board: began 1 view(480,320) was(480,320) gl(480,320)",
                       "board: moved 1 view(480,320) was(480,320) gl(480,320)",
                       "board: ended 1 view(480,320) was(480,320) gl(480,320)",
                       "board: cancelled 2 view(480,320) was(480,320) gl(480,320)",
                       "board: down 20,0", "board: up 20,0", "board: char 97",
                       "launched", "launched", "background", "foreground"}));

  EXPECT_EQ(Java_com_qx_desktop_Main_nativeRender(nullptr, nullptr), JNI_TRUE);
  director().end();
  EXPECT_EQ(Java_com_qx_desktop_Main_nativeRender(nullptr, nullptr), JNI_FALSE);
}

}  // namespace
