/*
 * Makes the view and starts the application delegate when the renderer initialises. The headless
 * flag is read at the moment the view is made, so changing it later has no effect on a view that
 * exists. The view, the delegate and the flag are process-wide state without locking.
 */
#include "app/start/NativeInit.h"

#include "app/start/AppDelegate.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/backend/WindowView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Log.h"

namespace {

constexpr const char* WINDOW_TITLE = "雾港麻将";

bool g_headless = false;
engine::View* g_launchView = nullptr;
// Made once and never freed: the engine keeps calling it until the process ends.
AppDelegate* g_delegate = nullptr;

engine::View* makeView(int width, int height) {
  if (g_headless) return engine::HeadlessView::create(width, height);
  return engine::WindowView::create(WINDOW_TITLE, width, height);
}

}  // namespace

void NativeInit::run(int width, int height) {
  engine::Director& director = engine::Director::getInstance();
  if (director.hasView()) return;
  engine::View* view = makeView(width, height);
  if (!view) {
    engine::Log::print("native init: no %s of %dx%d, nothing runs", g_headless ? "surface" : "window",
                       width, height);
    director.end();
    return;
  }
  view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  // A later init that gets this far runs the same delegate again; after a failed view the pointer
  // is still null.
  if (!g_delegate) g_delegate = new AppDelegate();
  // Set only around run(), during which the delegate can fetch the view through view().
  g_launchView = view;
  g_delegate->run();
  g_launchView = nullptr;
}

void NativeInit::setHeadless(bool headless) { g_headless = headless; }

bool NativeInit::isHeadless() { return g_headless; }

engine::View* NativeInit::view() { return g_launchView; }

AppDelegate* NativeInit::delegate() { return g_delegate; }
