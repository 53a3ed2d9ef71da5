#pragma once
// The headless back end on the director's view: a HeadlessSurface of the
// frame size (EGL surfaceless on Mesa's software rasteriser) that every
// Director::step draws its frame into, and a snapshot of the last frame.
//
//   engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
//   if (!view) return;                        // no EGL here: logged
//   view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
//   engine::Director::getInstance().setView(view);   // the director holds it
//   director.runWithScene(scene);
//   director.step(1.0f / 60);
//   view->snapshot("build/frame.png");
//
// The view owns its surface (and with it the GL context): the context lives
// until the view is destroyed (the director's end() releases it). One
// headless view at a time. Main thread only.

#include "platform/engine/render/GLView.h"
#include "platform/engine/backend/HeadlessSurface.h"

#include <string>

namespace engine {

class HeadlessView : public GLView {
 public:
  // A view of width x height pixels with its GL context current, handed to
  // the release pool; null, with a log line, when no context can be made.
  static HeadlessView* create(int width, int height);

  // Binds the offscreen framebuffer.
  void bindFrameTarget() override;
  // The offscreen framebuffer keeps its pixels between frames.
  bool keepsFrame() const override { return true; }
  // Hands the frame's drawing to the driver (glFlush), as a window's swap
  // does: until then the driver keeps every buffer and texture that the
  // pending drawing used, those already replaced or deleted included.
  void present() override;

  // The framebuffer as it is now (after a step: the last frame), top row
  // first, premultiplied.
  Image readPixels() const { return surface_.readPixels(); }

  // readPixels() written to a PNG (or a .jpg) file with straight alpha;
  // false, with a log line, when the file cannot be written.
  bool snapshot(const std::string& path) const { return surface_.snapshot(path); }

  HeadlessSurface& surface() { return surface_; }

 private:
  HeadlessView() = default;

  HeadlessSurface surface_;
};

}  // namespace engine
