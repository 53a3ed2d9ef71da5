#pragma once
// The window back end on the director's view: an SDL2 window with a GL ES 2
// context, and the loop of its events. pollEvents() turns the window's
// events into engine input: the left mouse button as touch 0 (frame
// pixels), keys as Android key codes (Escape as the back key 4), typed text
// as characters (and into the open EditBoxEditor, with Backspace and Return
// for it), minimising as the application's background and restoring as its
// foreground, closing as the director's end(); the director's mainLoop()
// calls it each frame.
//
// The window keeps its frame, so that the renderer draws a frame again only
// where it changed and a frame like the last is neither drawn nor
// presented. Where the driver lets the back buffer survive a swap (EGL's
// preserved swap behaviour), the frame is drawn there; elsewhere it is
// drawn into a kept offscreen target and a changed frame is copied to the
// back buffer whole before the swap. Where neither can be had, or when
// asked, every frame is drawn whole and swapped, as on a plain window.
// Exposed, shown and restored windows are drawn whole.
//
//   engine::WindowView* window = engine::WindowView::create("雾港麻将", 960, 640);
//   if (!window) return 1;                               // logged
//   director.setView(window);
//   while (director.mainLoop()) {}    // each frame handles the events first
//
// Without a display, SDL's offscreen driver is used when nothing else is
// asked for. The view owns the window and the context, which live until it
// is destroyed (the director's end() releases it). One back end at a time.
// Main thread only.

#include "platform/engine/render/GLView.h"
#include "platform/engine/backend/KeptFrameTarget.h"
#include "platform/engine/media/Image.h"

#include <string>

namespace engine {

class WindowView : public GLView {
 public:
  // Where the window's frame is drawn and how it is shown.
  enum class FramePath {
    DrawnWhole,     // the back buffer, every frame whole and swapped
    PreservedSwap,  // the back buffer, which survives the swap
    KeptTarget,     // a kept offscreen target, copied whole before the swap
  };

  // A window of width x height pixels with its context current, handed to
  // the release pool; null, with a log line, when SDL cannot make one or
  // another back end holds the current context. The path asked for falls
  // back from PreservedSwap to KeptTarget to DrawnWhole where the driver
  // does not offer it; framePath() tells which one runs.
  static WindowView* create(const std::string& title, int width, int height,
                            FramePath wanted = FramePath::PreservedSwap);

  ~WindowView() override;

  FramePath framePath() const { return path_; }
  // The path's name as the benchmarks print it ("preserved swap", ...).
  static const char* nameOf(FramePath path);

  void bindFrameTarget() override;
  // Copies the kept target to the back buffer when there is one, and swaps.
  void present() override;
  bool keepsFrame() const override { return path_ != FramePath::DrawnWhole; }

  // Handles every waiting event; false once the window was closed.
  bool pollEvents();
  void handleEvents() override { pollEvents(); }
  bool isOpen() const { return open_; }

  // The frame as drawn, top row first: the kept target's, or the back
  // buffer's (read before present() for the frame's pixels where the swap
  // does not preserve it).
  Image readPixels() const;
  // The back buffer, whatever the path (the frame as it is shown after a
  // present() on a driver whose back buffer survives the swap).
  Image readBackBuffer() const;

  // The Android key code of an SDL key code (0: none).
  static int androidKeyCode(int sdlKey);

 private:
  WindowView() = default;

  // Whether the driver lets the back buffer survive the swap from now on.
  static bool preserveSwaps();

  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool open_ = false;
  bool textInput_ = false;
  FramePath path_ = FramePath::DrawnWhole;
  KeptFrameTarget target_;
};

}  // namespace engine
