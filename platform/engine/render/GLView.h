#pragma once
// A view that a GL back end draws into (the headless surface, a window).
// Making one installs the renderer's frame hooks on the director, so that
// each Director::step draws a frame once the view is the director's.
//
//   class MyBackEnd : public engine::GLView {
//     void bindFrameTarget() override { bindMyFramebuffer(); }
//     void present() override { swapBuffers(); }
//   };
//
// Main thread only.

#include "platform/engine/core/View.h"

namespace engine {

class GLView : public View {
 public:
  GLView();

  // Binds the framebuffer that the frame is drawn into; the renderer then
  // sets the viewport from getViewport().
  virtual void bindFrameTarget() = 0;

  // Shows the finished frame; nothing by default. The renderer calls it
  // only for a frame that drew something: a frame like the last one, on a
  // view that keeps its frame, draws nothing and is not presented.
  virtual void present() {}

  // Whether the frame target still holds the last frame's pixels when the
  // next frame begins (an offscreen framebuffer does; a window's back
  // buffer after a swap does not). Then the renderer draws again only where
  // the new frame differs from the last. False by default.
  virtual bool keepsFrame() const { return false; }
};

}  // namespace engine
