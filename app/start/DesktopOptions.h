#pragma once
// The desktop launcher's own natives (com.qx.desktop.Main; phones never call
// them): the options it hands over right after the library is loaded, and a
// snapshot of the frame drawn last.
//
//   DesktopOptions::apply("build/assets:assets", "/home/me/.mahjong", true, 14);
//   engine::Launcher::init(960, 640);           // a headless view, scene 14 first
//   DesktopOptions::snapshot("/tmp/frame.png");
//
// Main thread only.

#include <string>

class DesktopOptions {
 public:
  // `searchPaths`: the resource folders, first first, separated by ":" (an
  // empty text keeps the search paths as they are; empty entries are
  // dropped). `dataFolder`: the writable directory (kept when empty).
  // `headless`: the next native init makes an offscreen surface instead of
  // a window. `startScene`: the scene the scene flow runs first.
  // `designer`: the layout designer can be opened (its two switches on) and
  // the writable "Resource/" it saves into is searched first, so that a
  // restart shows what was saved.
  static void apply(const std::string& searchPaths, const std::string& dataFolder, bool headless,
                    int startScene, bool designer = false);
  // The view's last frame written to the PNG (or .jpg) file; false, with a
  // log line, without a view or when the file cannot be written.
  static bool snapshot(const std::string& path);
};
