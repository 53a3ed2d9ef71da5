#pragma once
// The window back end on the director's view: an SDL2 window with a GL ES 2
// context, and the loop of its events. pollEvents() turns the window's
// events into engine input: the left mouse button as touch 0 (frame
// pixels), keys as Android key codes (Escape as the back key 4), typed text
// as characters (and into the open EditBoxEditor, with Backspace and Return
// for it), minimising as the application's background and restoring as its
// foreground, closing as the director's end().
//
//   engine::WindowView* window = engine::WindowView::create("雾港麻将", 960, 640);
//   if (!window) return 1;                               // logged
//   director.setView(window);
//   while (director.mainLoop()) {}    // each frame presented handles the events
//
// Without a display, SDL's offscreen driver is used when nothing else is
// asked for. The view owns the window and the context, which live until it
// is destroyed (the director's end() releases it). One back end at a time.
// Main thread only.

#include "platform/engine/render/GLView.h"
#include "platform/engine/media/Image.h"

#include <string>

namespace engine {

class WindowView : public GLView {
 public:
  // A window of width x height pixels with its context current, handed to
  // the release pool; null, with a log line, when SDL cannot make one or
  // another back end holds the current context.
  static WindowView* create(const std::string& title, int width, int height);

  ~WindowView() override;

  void bindFrameTarget() override;
  // Swaps the window's buffers, then handles the waiting events, so that
  // the launcher's frame loop alone keeps the window going.
  void present() override;

  // Handles every waiting event; false once the window was closed.
  bool pollEvents();
  bool isOpen() const { return open_; }

  // The back buffer as drawn (read before present() for the frame's
  // pixels), top row first.
  Image readPixels() const;

  // The Android key code of an SDL key code (0: none).
  static int androidKeyCode(int sdlKey);

 private:
  WindowView() = default;

  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool open_ = false;
  bool textInput_ = false;
};

}  // namespace engine
