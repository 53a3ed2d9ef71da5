#pragma once
// What the renderer's native init does (installed as engine::Launcher's
// init handler by app/'s registrar): unless the director already has a view
// (the surface was re-made and the running scenes keep their state), it
// makes the shared view of the surface size, a window or, for the desktop
// launcher's --headless, an offscreen surface, then the one application
// delegate, and runs it.
//
//   engine::Launcher::setInitHandler(&NativeInit::run);
//   engine::Launcher::init(960, 640);   // view, delegate, launch
//   engine::Launcher::init(960, 640);   // does nothing
//
// When no view can be made (logged) the director is ended, so that the
// launcher's frames stop. Main thread only.

class AppDelegate;

namespace engine {
class View;
}

class NativeInit {
 public:
  // The handler of the native init.
  static void run(int width, int height);

  // The kind of view the next native init makes (a window by default).
  static void setHeadless(bool headless);
  static bool isHeadless();

  // The view made by the native init under way, for the delegate to hand
  // to the director; null outside it.
  static engine::View* view();
  // The delegate, made by the first native init that made a view; null
  // before.
  static AppDelegate* delegate();
};
