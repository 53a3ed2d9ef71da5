#pragma once
// A picture ready for GL: its size is known as soon as it is made from an
// image, and it is uploaded to GL when a context is current (at once, or
// at the first name() or bind() after a back end starts). Colours are
// premultiplied by alpha, for the engine's (ONE, ONE_MINUS_SRC_ALPHA)
// blending.
//
//   engine::Image image;
//   image.loadFromFile("table.png");
//   engine::Texture2D texture;
//   texture.initWithImage(image);                 // 256 x 128, say
//   texture.setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
//   texture.bind();                               // uploads if needed
//
// The texture keeps its premultiplied pixels, so that a new GL context
// (a back end restarted) gets it uploaded again; it owns its GL name and
// deletes it when destroyed, unless that context is gone. Nodes that draw
// it share it through shared_ptr (the texture cache holds one). Main
// thread only: a loader thread decodes the Image, the main thread makes
// the texture from it.

#include "platform/engine/media/Image.h"
#include "platform/engine/render/ContentId.h"

#include <cstdint>

namespace engine {

class Texture2D {
 public:
  // Filters and wraps by GL's own constants.
  struct Parameters {
    unsigned minFilter = 0x2601;  // GL_LINEAR
    unsigned magFilter = 0x2601;  // GL_LINEAR
    unsigned wrapS = 0x812F;      // GL_CLAMP_TO_EDGE
    unsigned wrapT = 0x812F;      // GL_CLAMP_TO_EDGE
  };

  Texture2D() = default;
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // Takes a premultiplied copy of the image (replacing what the texture
  // held) and uploads it when a context is current. False for an empty
  // image, which leaves the texture as it was.
  [[nodiscard]] bool initWithImage(const Image& image);
  // The same, taking the image's pixels themselves instead of a copy.
  [[nodiscard]] bool initWithImage(Image&& image);

  // Size in pixels; 0 before initWithImage.
  int pixelsWide() const { return pixels_.width(); }
  int pixelsHigh() const { return pixels_.height(); }

  // Always true: pixels are premultiplied at load.
  bool hasPremultipliedAlpha() const { return true; }

  // Whether every pixel's alpha is 255 (then the renderer draws the
  // texture's opaque quads without blending, which gives the same pixels).
  bool isOpaque() const { return opaque_; }

  // Filters and wraps: applied at once when uploaded, else at upload. A
  // mipmap minifying filter makes the upload build the mipmaps.
  void setTexParameters(const Parameters& parameters);
  const Parameters& texParameters() const { return parameters_; }

  // Uploads the pixels unless they are in the current context already.
  // False when no context is current or the texture holds no pixels.
  bool upload();

  // Whether the pixels are in the current context's memory.
  bool isUploaded() const;

  // GL's name of the texture after upload(); 0 when it cannot be uploaded.
  unsigned name();

  // upload(), then binds the texture to unit 0's 2D target, sampled as
  // set.
  void bind() { bind(false); }
  // The same, but sampling the nearest texel instead of filtering linearly
  // (where both filters are GL_LINEAR) while onTexelCentres: every pixel
  // drawn has its centre on a texel's centre, where both give the same
  // colour and the nearest texel costs a software rasteriser less.
  void bind(bool onTexelCentres);

  // The premultiplied pixels.
  const Image& image() const { return pixels_; }

  // A number that changes whenever what the texture draws may change (its
  // pixels, filters or wraps), never the same for two textures.
  std::uint64_t contentId() const { return contentId_; }

 private:
  void release();
  void applyParameters();

  Image pixels_;
  Parameters parameters_;
  unsigned name_ = 0;
  unsigned generation_ = 0;  // the GLContext generation name_ belongs to
  bool opaque_ = false;
  bool sampledNearest_ = false;  // GL's filters switched to the nearest texel
  std::uint64_t contentId_ = nextContentId();
};

}  // namespace engine
