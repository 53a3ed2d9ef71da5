/*
 * Connects a host's surface, frame, input and lifecycle calls to the engine. The JNI functions
 * convert nothing but the frame result: they pass their arguments to Launcher or Input. The
 * program should register its handler before init() runs, since init() reads it once and does not
 * call it later.
 */
#include "platform/engine/backend/Launcher.h"

#include "platform/engine/backend/MixerAudioBackend.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/render/TextureCache.h"

#include <jni.h>

namespace engine {

namespace {

// A local static is built on first use, so a handler can be registered even from another file's
// static initialiser.
Launcher::InitHandler& initHandler() {
  static Launcher::InitHandler handler;
  return handler;
}

}  // namespace

void Launcher::setInitHandler(InitHandler handler) { initHandler() = std::move(handler); }

void Launcher::init(int width, int height) {
  // The program's sound goes to the device from its first start().
  MixerAudioBackend::install();
  // Calling an empty std::function throws, hence the test. The sound opener is already installed
  // here, so the handler can start sounds.
  if (initHandler()) initHandler()(width, height);
}

bool Launcher::frame() {
  // The loader is stopped only after mainLoop() has reported the end, so the director's last work
  // can still use it.
  if (Director::getInstance().mainLoop()) return true;
  // The launcher ends the process next; nothing may load behind its back.
  TextureCache::instance().stopLoader();
  return false;
}

// With no application yet, the event is dropped and not repeated later.
void Launcher::pause() {
  if (Application* application = Application::getInstance()) application->didEnterBackground();
}

void Launcher::resume() {
  if (Application* application = Application::getInstance()) application->willEnterForeground();
}

}  // namespace engine

extern "C" {

// The JVM finds these exports by name: package, class and method are spelled in each symbol, and C
// linkage keeps it unmangled. Renaming either side alone breaks the call at run time.
JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeInit(JNIEnv*, jclass, jint width,
                                                           jint height) {
  engine::Launcher::init(width, height);
}

JNIEXPORT jboolean JNICALL Java_com_qx_desktop_Main_nativeRender(JNIEnv*, jclass) {
  return engine::Launcher::frame() ? JNI_TRUE : JNI_FALSE;
}

// The id and position go on unscaled, so the host must use the same id from begin to end or cancel
// of a touch.
JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                   jfloat x, jfloat y) {
  engine::Input::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeTouchesMove(JNIEnv*, jclass, jint id,
                                                                  jfloat x, jfloat y) {
  engine::Input::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                 jfloat x, jfloat y) {
  engine::Input::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeTouchesCancel(JNIEnv*, jclass, jint id,
                                                                    jfloat x, jfloat y) {
  engine::Input::touchCancelled(id, x, y);
}

// Both numbers are passed on as they come; the desktop window, by contrast, translates its SDL
// keys first.
JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeKeyDown(JNIEnv*, jclass, jint key,
                                                              jint value) {
  engine::Input::keyDown(key, value);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeKeyUp(JNIEnv*, jclass, jint key,
                                                            jint value) {
  engine::Input::keyUp(key, value);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeChar(JNIEnv*, jclass, jint code,
                                                           jint value) {
  engine::Input::keyChar(code, value);
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeOnPause(JNIEnv*, jclass) {
  engine::Launcher::pause();
}

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeOnResume(JNIEnv*, jclass) {
  engine::Launcher::resume();
}

}  // extern "C"
