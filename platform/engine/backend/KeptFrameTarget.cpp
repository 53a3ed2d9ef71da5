/*
 * Keeps a frame in a texture-backed framebuffer and copies it to the window with a small shader
 * program. prepare() must succeed first; drawing then goes through bind(), and copyToBackBuffer()
 * brings the result to framebuffer 0. The calls share the GL names and the context generation they
 * were made in, so names from a lost context are neither used nor deleted.
 */
#include "platform/engine/backend/KeptFrameTarget.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/render/GLContext.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr const char* kCopyVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
  v_texCoord = a_texCoord;
  gl_Position = vec4(a_position, 0.0, 1.0);
})";

constexpr const char* kCopyFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

}  // namespace

KeptFrameTarget::~KeptFrameTarget() { release(); }

// The generation counts as well as the name, because a new context can hand out the same numbers
// for other objects.
bool KeptFrameTarget::isReady() const {
  return framebuffer_ != 0 && generation_ == GLContext::generation() && GLContext::isCurrent();
}

void KeptFrameTarget::release() {
  // The names of a context that is gone are not ours to delete.
  if (framebuffer_ != 0 && generation_ == GLContext::generation() && GLContext::isCurrent()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
  }
  framebuffer_ = colour_ = 0;
  width_ = height_ = 0;
}

bool KeptFrameTarget::prepare(int width, int height) {
  if (isReady() && width == width_ && height == height_) return true;
  release();
  if (!GLContext::isCurrent() || width < 1 || height < 1) return false;
  generation_ = GLContext::generation();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Without these settings the texture would be incomplete in GL ES 2: the default minifying
  // filter wants mipmaps, and sizes that are not powers of two, such as 960 x 640, need clamped
  // edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Framebuffer 0 is left bound, even on success, so the caller must call bind() before drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::print("Window: the kept frame of %d x %d is incomplete", width, height);
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  // release() leaves the program alone, so a change of size reuses it and only a new context
  // generation builds another.
  if (!copy_ || copy_->generation() != generation_) {
    copy_ = std::make_unique<GLProgram>();
    if (!copy_->initWithSources(kCopyVertex, kCopyFragment)) {
      release();
      return false;
    }
    // Attribute locations take effect at link time, so they are bound before link();
    // copyToBackBuffer() relies on these indices.
    copy_->bindAttribute(GLProgram::kAttributePosition, GLProgram::kPositionIndex);
    copy_->bindAttribute(GLProgram::kAttributeTexCoord, GLProgram::kTexCoordIndex);
    if (!copy_->link()) {
      release();
      return false;
    }
    copy_->updateUniforms();
  }
  return true;
}

void KeptFrameTarget::bind() const {
  if (isReady()) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void KeptFrameTarget::copyToBackBuffer() {
  if (!isReady()) return;
  // Two triangles over the whole target: x, y in clip space, then u, v.
  static constexpr float kCorners[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  // The kept pixels must replace those in the back buffer; blending would mix in what was there.
  glDisable(GL_BLEND);
  copy_->use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // With no buffer bound, the pointers below are read as addresses in client memory, not as
  // offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDisableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  // Each corner is four floats, a stride of 16 bytes: the second one is at (1, -1) with texture
  // coordinates (1, 0).
  glVertexAttribPointer(GLProgram::kPositionIndex, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kCorners);
  glVertexAttribPointer(GLProgram::kTexCoordIndex, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kCorners + 2);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
