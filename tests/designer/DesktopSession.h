#pragma once
// The desktop launcher's run inside this test process: the scripted Android
// side on the embedded VM, and the launcher's own natives called through
// com.qx.desktop.Main in the order its main() calls them (options, the
// bridge registered, the native init), then frames, keys and touches
// through nativeRender, nativeKeyDown/Up and nativeTouches*. One session
// per process: the VM and the application start once.
//
//   DesktopSession session({data.path(), SHIPPED_ASSETS, 4, true});
//   session.framesUntilScene(4);
//   session.key(21);                          // D-pad left
//   session.tap(widget);                      // its centre, on screen
//   session.snapshot("designer.png");
//
// A second process on the same data folder is a fresh program: see
// RunFresh. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include <chrono>
#include <string>
#include <vector>

class DesktopSession {
 public:
  struct Options {
    std::string data;    // the writable folder
    std::string assets;  // the resource folders, first first, ":" between
    int startScene = 15;
    bool designer = false;
    int width = 960;
    int height = 640;
  };

  // The launcher's start, headless; the first frame not yet drawn.
  explicit DesktopSession(const Options& options);
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // One frame: the Android side's due tasks (16 ms on), then nativeRender,
  // then a wait to the next 1/60 s as the launcher's. False once the
  // program has ended.
  bool frame();
  void frames(int count);
  // Frames until the scene flow runs `id` (at most `limit`); whether it did.
  bool framesUntilScene(int id, int limit = 600);
  // The running scene's id, 0 for none.
  static int runningScene();

  // An Android key pressed and let go, then a frame.
  void key(int code);
  // A press and release at the frame's pixel, a frame after each.
  void tap(float x, float y);
  // The centre of what the widget covers on screen.
  void tap(HGUI widget);
  // A press at from, moves in `steps` to `to`, the release there.
  void drag(float fromX, float fromY, float toX, float toY, int steps = 8);

  // The last frame as a PNG, through the launcher's snapshot native.
  bool snapshot(const std::string& path);

 private:
  std::chrono::steady_clock::time_point next_;
};

// A program run in a fresh process with extra environment entries
// ("NAME=value"): its exit status (-1 when it did not exit) and everything
// it printed.
struct FreshRun {
  int status = -1;
  std::string output;
};
FreshRun RunFresh(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);
