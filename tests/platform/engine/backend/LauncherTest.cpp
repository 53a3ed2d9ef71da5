/*
 * Calls the desktop launcher's JNI entry points directly, with null environment and class
 * pointers, and follows each call to where it lands. The init handler, a listening layer and an
 * Application subclass all append to the shared `heard` list, which is compared once as a whole,
 * so both content and order count. The render export comes last because the director is ended on
 * the way.
 */
#include "platform/engine/backend/Launcher.h"

#include "platform/engine/core/Application.h"
#include "tests/platform/engine/core/InputFixture.h"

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

using engine::test::heard;
using engine::test::InputTest;

// Writes its lifecycle calls into `heard`. `launches` chooses what didFinishLaunching() answers,
// which run() turns into 0 for true and 1 for false.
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
  engine::Launcher::setInitHandler(
      [](int w, int h) { heard.push_back("init " + std::to_string(w) + "x" + std::to_string(h)); });
  Java_com_qx_desktop_Main_nativeInit(nullptr, nullptr, 800, 480);
  // The handler is set through a static call, so it is taken out again rather than left for later
  // tests.
  engine::Launcher::setInitHandler(nullptr);

  layer("board", true, true, false);
  // The pixel is the window's centre: (640 - 100) / 1.125 = 480 and 360 / 1.125 = 320 in the view.
  // Flipping y gives 640 - 320 = 320 again, so view and gl coordinates agree.
  Java_com_qx_desktop_Main_nativeTouchesBegin(nullptr, nullptr, 1, 640, 360);
  Java_com_qx_desktop_Main_nativeTouchesMove(nullptr, nullptr, 1, 640, 360);
  Java_com_qx_desktop_Main_nativeTouchesEnd(nullptr, nullptr, 1, 640, 360);
  // Touch 2 never began, yet its cancel is delivered, with the previous location equal to the
  // current one.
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
    // Pause and resume still reach `game` although its second run() returned 1; it stays the
    // current application until the scope ends.
    Java_com_qx_desktop_Main_nativeOnPause(nullptr, nullptr);
    Java_com_qx_desktop_Main_nativeOnResume(nullptr, nullptr);
  }
  EXPECT_EQ(engine::Application::getInstance(), nullptr);

  EXPECT_EQ(heard, (std::vector<std::string>{
                       "init 800x480", "board: began 1 view(480,320) was(480,320) gl(480,320)",
                       "board: moved 1 view(480,320) was(480,320) gl(480,320)",
                       "board: ended 1 view(480,320) was(480,320) gl(480,320)",
                       "board: cancelled 2 view(480,320) was(480,320) gl(480,320)",
                       "board: down 20,0", "board: up 20,0", "board: char 97", "launched",
                       "launched", "background", "foreground"}));

  EXPECT_EQ(Java_com_qx_desktop_Main_nativeRender(nullptr, nullptr), JNI_TRUE);
  // The render call that carries out the ending already answers JNI_FALSE.
  director().end();
  EXPECT_EQ(Java_com_qx_desktop_Main_nativeRender(nullptr, nullptr), JNI_FALSE);
}

}  // namespace
