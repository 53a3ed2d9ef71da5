#pragma once
// The application delegate: the engine tells it when launching has
// finished, when the application goes to the background and when it comes
// back. It has no state of its own; the native-init handler (NativeInit)
// makes the one delegate, which lives until the process ends.
//
//   engine::Application* app = new AppDelegate();   // never freed
//   app->run();                  // didFinishLaunching: view, resolution, scene flow
//   engine::Launcher::pause();   // didEnterBackground
//   engine::Launcher::resume();  // willEnterForeground
//
// Main thread only.

#include "platform/engine/core/Application.h"

class AppDelegate : public engine::Application {
 public:
  // Gives the director the view made by the native init, sets the design
  // resolution to the bridge's screen size (show-all), the statistics off
  // and 60 frames a second, then starts the scene flow. Always true.
  bool didFinishLaunching() override;
  // Stops the frames and the music and tells the game data cache and the
  // analytics that the application left.
  void didEnterBackground() override;
  // The reverse, then (outside the single-player table) the return to the
  // main lobby while the login flow is still at its first steps.
  void willEnterForeground() override;
};
