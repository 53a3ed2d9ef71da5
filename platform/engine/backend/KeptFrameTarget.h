#pragma once
// A window's frame kept offscreen, for drivers whose back buffer does not
// survive a swap: the renderer draws each frame into this framebuffer (again
// only where the frame changed, as on the headless view), and a frame that
// changed is brought to the window's back buffer in one full-screen copy
// before the swap.
//
//   engine::KeptFrameTarget target;
//   if (!target.prepare(960, 640)) ...;   // no framebuffer here: logged
//   target.bind();                        // the frame is drawn here
//   target.copyToBackBuffer();            // then swapped
//
// The target owns its framebuffer, texture and copy program, made in the
// current GL context on the first prepare() and made again for another
// context or size. Needs a current context for every call but the
// destructor. Main thread only.

#include "platform/engine/render/GLProgram.h"

#include <memory>

namespace engine {

class KeptFrameTarget {
 public:
  KeptFrameTarget() = default;
  ~KeptFrameTarget();
  KeptFrameTarget(const KeptFrameTarget&) = delete;
  KeptFrameTarget& operator=(const KeptFrameTarget&) = delete;

  // Makes the framebuffer of width x height pixels, unless it exists in the
  // current context at that size (then its pixels are kept). A new one is
  // cleared to transparent black. False, with a log line, when it cannot be
  // made.
  bool prepare(int width, int height);
  // Whether prepare() made a framebuffer in the current context.
  bool isReady() const;

  // Releases the framebuffer now (while its context is still current).
  void release();

  void bind() const;
  unsigned framebuffer() const { return framebuffer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the whole target onto framebuffer 0, pixel for pixel, blending
  // and scissor off; the viewport is set to the target.
  void copyToBackBuffer();

 private:
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned generation_ = 0;  // the GLContext generation of both names
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<GLProgram> copy_;
};

}  // namespace engine
