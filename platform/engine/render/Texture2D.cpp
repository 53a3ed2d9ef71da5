/*
 * Keeps a premultiplied copy of a picture in main memory and mirrors it in a GL texture made on
 * demand. The GL name counts only together with the context generation it was made in: once the
 * generation moves on, the next upload() makes a new name from the kept pixels. name() and bind()
 * both go through upload(), so a picture set while no context was current reaches GL at its first
 * use.
 */
#include "platform/engine/render/Texture2D.h"

#include "platform/engine/render/GLContext.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

bool isMipmapFilter(unsigned filter) {
  return filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_NEAREST ||
         filter == GL_NEAREST_MIPMAP_LINEAR || filter == GL_LINEAR_MIPMAP_LINEAR;
}

bool everyAlphaFull(const Image& image) {
  const auto& rgba = image.pixels();
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

}  // namespace

Texture2D::~Texture2D() { release(); }

void Texture2D::release() {
  // A name of a context that is gone may belong to another texture of a
  // newer context by now.
  if (name_ != 0 && generation_ == GLContext::generation()) glDeleteTextures(1, &name_);
  name_ = 0;
  generation_ = 0;
}

bool Texture2D::initWithImage(const Image& image) {
  if (image.empty()) return false;
  return initWithImage(Image(image));
}

bool Texture2D::initWithImage(Image&& image) {
  if (image.empty()) return false;
  // Has to come before upload(): with the old name still in place isUploaded() would hold, and
  // upload() would return without sending the new pixels.
  release();
  pixels_ = std::move(image);
  pixels_.premultiplyAlpha();
  opaque_ = everyAlphaFull(pixels_);
  contentId_ = nextContentId();
  if (GLContext::isCurrent()) upload();
  return true;
}

void Texture2D::setTexParameters(const Parameters& parameters) {
  // Compared before parameters_ is overwritten. A switch between two mipmap filters needs no new
  // levels, as the upload or an earlier switch has built them.
  const bool wantsMipmaps = isMipmapFilter(parameters.minFilter) && !isMipmapFilter(parameters_.minFilter);
  parameters_ = parameters;
  contentId_ = nextContentId();
  if (!isUploaded()) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  if (wantsMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  applyParameters();
}

void Texture2D::applyParameters() {
  sampledNearest_ = false;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(parameters_.minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(parameters_.magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(parameters_.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(parameters_.wrapT));
}

bool Texture2D::isUploaded() const { return name_ != 0 && generation_ == GLContext::generation(); }

bool Texture2D::upload() {
  if (isUploaded()) return true;
  if (!GLContext::isCurrent() || pixels_.empty()) return false;
  release();
  generation_ = GLContext::generation();
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // RGBA rows are a multiple of 4 bytes, so this alignment expects no padding: 3 pixels take 12
  // bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width(), pixels_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.pixels().data());
  if (isMipmapFilter(parameters_.minFilter)) glGenerateMipmap(GL_TEXTURE_2D);
  applyParameters();
  return true;
}

unsigned Texture2D::name() { return upload() ? name_ : 0; }

void Texture2D::bind(bool onTexelCentres) {
  if (!upload()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name_);
  const bool nearest =
      onTexelCentres && parameters_.minFilter == GL_LINEAR && parameters_.magFilter == GL_LINEAR;
  // With filters other than GL_LINEAR both flags are false, since applyParameters() resets
  // sampledNearest_, so the calls below never replace a mipmap filter.
  if (nearest == sampledNearest_) return;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  sampledNearest_ = nearest;
}

}  // namespace engine
