/*
 * Draws nodes into a texture by steering the shared Renderer at a framebuffer of its own and back
 * again. Creation makes the texture and framebuffer and stamps them with the GL context's
 * generation; later GL work depends on that stamp still matching. begin() saves the target,
 * viewport and projection that end() restores, so the two must be paired. Queued quads are flushed
 * before each switch, since they land in whichever target is bound when they are drawn.
 */
#include "platform/engine/render/RenderTexture.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/render/GLContext.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Renderer.h"

#include <GLES2/gl2.h>


namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
  return createWith<RenderTexture>([&](RenderTexture& texture) { return texture.initWithSize(width, height); });
}

RenderTexture::~RenderTexture() {
  // GL names mean something only in the context that made them. After a context change the same
  // numbers may belong to other objects, so they are then left alone.
  if (generation_ != 0 && generation_ == GLContext::generation()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }
}

bool RenderTexture::initWithSize(int width, int height) {
  if (width < 1 || height < 1) return false;
  width_ = width;
  height_ = height;
  setContentSize({static_cast<float>(width), static_cast<float>(height)});
  // Without a context generation_ stays 0, so the object keeps its size but isReady() answers
  // false.
  if (!GLContext::isCurrent()) return true;
  Renderer::instance().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  generation_ = GLContext::generation();
  if (complete) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Restored whether or not the framebuffer is complete, so the caller's later drawing still goes
  // to its own target.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) Log::print("RenderTexture: the framebuffer of %d x %d is incomplete", width, height);
  return true;
}

bool RenderTexture::isReady() const { return generation_ != 0 && generation_ == GLContext::generation(); }

void RenderTexture::begin() {
  // A second begin() before end() does nothing; otherwise it would save the picture's own
  // framebuffer as the one to go back to.
  if (!isReady() || drawing_) return;
  Renderer& renderer = Renderer::instance();
  renderer.flush();
  drawing_ = true;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  previousProjection_ = renderer.getProjection();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  // Undo the walk's transform, so that what is visited now lands where its
  // own position says, in pixels of the picture.
  const AffineTransform& walk = Director::getInstance().getTransformStack().top();
  // With the walk moved by (30, 40), a node at (5, 5) reaches the renderer as (35, 45); the
  // inverse brings it back to (5, 5), which is pixel (5, 5) of the picture.
  renderer.setProjection(
      Renderer::orthographic(static_cast<float>(width_), static_cast<float>(height_)).compose(walk.inverse()));
}

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  Renderer& renderer = Renderer::instance();
  // Must precede the rebinding: setProjection() flushes, and the quads still queued belong in the
  // picture.
  renderer.setProjection(previousProjection_);
  if (!GLContext::isCurrent()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  if (!isReady()) return;
  const bool inside = drawing_;
  if (!inside) begin();
  Renderer::instance().flush();
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  // glClear obeys the scissor test, so a clip left on by the walk would leave part of the picture
  // uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  if (!inside) end();
}

Image RenderTexture::newImage() const {
  return isReady() ? Renderer::readFramebuffer(framebuffer_, width_, height_) : Image();
}

bool RenderTexture::saveToFile(const std::string& name) const {
  if (!isReady()) {
    Log::print("RenderTexture: no GL picture to save as %s", name.c_str());
    return false;
  }
  return newImage().saveToFile(Files::instance().getWritableDirectory() + name);
}

}  // namespace engine
