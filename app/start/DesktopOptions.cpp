/*
 * Passes the launcher's start options on to the engine, the layout designer and the start-up code,
 * and saves the last drawn frame to a file. The two JNI entry points only convert their arguments
 * and call DesktopOptions. The options are stored for later use, so they have to be applied before
 * the native init, which picks the kind of view from them. A snapshot needs the view that init
 * made.
 */
#include "app/start/DesktopOptions.h"

#include "app/flow/ISceneFlow.h"
#include "app/start/NativeInit.h"
#include "app/bridge/JniMethodInfo.h"

#include "config/CBinder.h"

#include "GUI/Source/CBaseScene.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/backend/WindowView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"

#include <jni.h>

#include <vector>

namespace {

// The loop also runs with start at the very end of the text, where find gives npos and nothing is
// added. For "a::b" it keeps "a" (0 to 1), skips the empty entry at 2, keeps "b" (3 to 4) and
// stops at start 5.
std::vector<std::string> splitFolders(const std::string& text) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) folders.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

}  // namespace

void DesktopOptions::apply(const std::string& searchPaths, const std::string& dataFolder,
                           bool headless, int startScene, bool designer) {
  engine::Files& files = engine::Files::instance();
  if (!searchPaths.empty()) files.setSearchPaths(splitFolders(searchPaths));
  if (!dataFolder.empty()) files.setWritableDirectory(dataFolder);
  if (designer) {
    CBaseScene::setNotifyControl(TRUE);
    CBinder::SetPrettyCanInit(1);
    // Comes after both setters above, so that it reads the new writable directory and is put in
    // front of the new search paths.
    files.addSearchPathInFront(files.getWritableDirectory() + "Resource/");
  }
  NativeInit::setHeadless(headless);
  ISceneFlow::setStartScene(startScene);
}

bool DesktopOptions::snapshot(const std::string& path) {
  engine::View* view = engine::Director::getInstance().getView();
  // dynamic_cast gives null for a null view too, so a missing view falls through both tests to the
  // log line.
  if (auto* headless = dynamic_cast<engine::HeadlessView*>(view)) return headless->snapshot(path);
  if (auto* window = dynamic_cast<engine::WindowView*>(view)) return window->readPixels().saveToFile(path);
  engine::Log::print("snapshot: no view to take %s from", path.c_str());
  return false;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_qx_desktop_Main_nativeDesktopOptions(JNIEnv*, jclass,
                                                                     jstring searchPaths,
                                                                     jstring dataFolder,
                                                                     jboolean headless,
                                                                     jint startScene,
                                                                     jboolean designer) {
  std::string paths, data;
  jstring2string(paths, searchPaths);
  jstring2string(data, dataFolder);
  DesktopOptions::apply(paths, data, headless == JNI_TRUE, startScene, designer == JNI_TRUE);
}

JNIEXPORT jboolean JNICALL Java_com_qx_desktop_Main_nativeSnapshot(JNIEnv*, jclass, jstring path) {
  std::string file;
  jstring2string(file, path);
  return DesktopOptions::snapshot(file) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
