#pragma once
// The native entry points that the launcher calls, once as C++ calls (for
// tests and other hosts) and once as JNI exports of the desktop launcher
// class com.qx.desktop.Main (static native methods; only jni.h types, the
// engine keeps no VM):
//
//   nativeInit(int width, int height)         -> Launcher::init
//   boolean nativeRender()                    -> Launcher::frame
//   nativeTouchesBegin(int id, float x, float y), nativeTouchesMove(...),
//   nativeTouchesEnd(...), nativeTouchesCancel(...)   -> Input, frame pixels
//   nativeKeyDown(int key, int value), nativeKeyUp(int key, int value),
//   nativeChar(int code, int value)           -> Input, Android key codes
//   nativeOnPause(), nativeOnResume()         -> Launcher::pause / resume
//
// The program registers what init does: the engine knows nothing of the
// program's application.
//
//   engine::Launcher::setInitHandler([](int w, int h) {
//     if (engine::Director::getInstance().hasView()) return;   // surface re-made
//     startGame(w, h);
//   });

#include <functional>

namespace engine {

class Launcher {
 public:
  using InitHandler = std::function<void(int width, int height)>;

  // The handler of init; an empty one makes init do nothing.
  static void setInitHandler(InitHandler handler);
  // Passes the surface size to the registered handler, if any.
  static void init(int width, int height);
  // One frame (Director::mainLoop); false once the director has ended,
  // and then the texture loader is stopped (TextureCache::stopLoader).
  static bool frame();
  // The running application's didEnterBackground(), if there is one.
  static void pause();
  // The running application's willEnterForeground(), if there is one.
  static void resume();
};

}  // namespace engine
