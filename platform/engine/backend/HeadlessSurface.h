#pragma once
// The headless back end's drawing target: a GL ES 2 context without any
// window (EGL on Mesa's surfaceless platform, drawn by its software
// rasteriser) and an offscreen framebuffer of a given size that receives
// everything drawn. Tests and benchmarks draw here and read the result back.
//
//   engine::HeadlessSurface surface;
//   if (!surface.create(960, 640)) return;   // no EGL or Mesa here: logged
//   glClearColor(0, 0, 0, 1);
//   glClear(GL_COLOR_BUFFER_BIT);
//   ... draw ...
//   surface.snapshot("build/frame.png");
//
// The surface owns its context and framebuffer; destroying it (or
// destroy()) releases both and tells GLContext. One surface (one back end)
// at a time, on one thread.

#include "platform/engine/media/Image.h"

#include <string>

namespace engine {

class HeadlessSurface {
 public:
  HeadlessSurface() = default;
  ~HeadlessSurface();
  HeadlessSurface(const HeadlessSurface&) = delete;
  HeadlessSurface& operator=(const HeadlessSurface&) = delete;

  // Whether this machine can make a headless GL ES 2 context (asked once
  // per process, the answer kept).
  static bool isAvailable();

  // Makes a context current with a framebuffer of width x height pixels
  // bound, its viewport covering it, cleared to transparent black. False,
  // with one log line, when EGL or GL ES 2 is missing, the size is below 1
  // or another back end (another surface) holds the current context; then
  // this surface holds none. A surface already created is destroyed first.
  bool create(int width, int height);

  // Releases the framebuffer and the context; nothing when not created.
  void destroy();

  bool isCreated() const { return context_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Binds the offscreen framebuffer again (after drawing into another one)
  // and resets the viewport to the whole surface.
  void bind() const;

  // What the framebuffer holds now, top row first, with the premultiplied
  // colours that drawing left there; empty when not created.
  Image readPixels() const;

  // readPixels() written to the file (PNG, or JPEG for a .jpg name) with
  // straight alpha. False, with a log line, when not created or the file
  // cannot be written.
  bool snapshot(const std::string& path) const;

 private:
  void* context_ = nullptr;  // EGLContext
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;      // texture behind the framebuffer
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
