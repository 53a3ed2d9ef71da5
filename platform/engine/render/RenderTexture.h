#pragma once
// An offscreen RGBA8888 picture that nodes are drawn into: begin(), visit
// the nodes, end(); then read it back or save it as PNG or JPEG in the
// writable directory. Between begin() and end() the world's origin is the
// picture's bottom-left pixel and one point is one pixel, whatever
// transform the walk had reached.
//
//   engine::RenderTexture* shot = engine::RenderTexture::create(200, 100);
//   shot->begin();
//   widgetNode->visit();
//   shot->end();
//   bool saved = shot->saveToFile("snapshot.png");   // <writable>/snapshot.png
//
// The texture and its framebuffer are made at creation when a GL context is
// current; without one the object still exists, begin() and end() draw
// nothing and saving answers false. The object owns its GL names. Main
// thread only.

#include "platform/engine/core/AffineTransform.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/core/Node.h"

#include <string>

namespace engine {

class RenderTexture : public Node {
 public:
  // A picture of width x height pixels, transparent, handed to the release
  // pool; null for a size below 1 pixel.
  static RenderTexture* create(int width, int height);

  ~RenderTexture() override;

  [[nodiscard]] bool initWithSize(int width, int height);

  // Whether a framebuffer exists (a GL context was current at creation and
  // still is).
  bool isReady() const;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }

  // Redirects drawing into the picture (flushing what was queued before);
  // end() puts the earlier target, viewport and projection back.
  void begin();
  void end();
  // Fills the picture with a colour (straight RGBA 0-1).
  void clear(float r, float g, float b, float a);

  // The picture, top row first, premultiplied; empty when not ready.
  Image newImage() const;

  // Writes the picture to the writable directory under the name, PNG or JPEG
  // by its extension (".png", ".jpg", ".jpeg"), with straight alpha. False
  // when not ready or when the file cannot be written (logged).
  bool saveToFile(const std::string& name) const;

 private:
  int width_ = 0;
  int height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned generation_ = 0;
  // What begin() replaced.
  int previousFramebuffer_ = 0;
  int previousViewport_[4] = {0, 0, 0, 0};
  AffineTransform previousProjection_;
  bool drawing_ = false;
};

}  // namespace engine
