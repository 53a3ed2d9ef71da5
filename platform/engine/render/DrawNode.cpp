/*
 * Collects shapes as coloured triangles in a vertex list on the CPU and draws the whole list with
 * one call. Adding or clearing shapes only changes the list and sets the dirty mark; the upload
 * waits for draw(). The program and the buffer belong to one GL context, told by its generation
 * number, and draw() obtains them anew when that number has changed.
 */
#include "platform/engine/render/DrawNode.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/render/GLContext.h"
#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/ProgramCache.h"
#include "platform/engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

// Clamps to 0 to 1 and rounds to the nearest byte: 0.5 gives 127.5, stored as 128, and 2.0 gives
// 255.
std::uint8_t byteOf(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
}

Vertex vertex(const Vec2& p, const Color4F& color, float u, float v) {
  return {p.x, p.y, byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a), u, v};
}

// A zero vector gives (1, 0), so a segment whose ends coincide still has a direction and is drawn
// as a disc by its two caps.
Vec2 normalised(const Vec2& v) {
  const float length = std::hypot(v.x, v.y);
  return length > 0 ? v * (1 / length) : Vec2(1, 0);
}

}  // namespace

DrawNode::~DrawNode() { releaseBuffer(); }

bool DrawNode::init() {
  initBlend();
  initProgram();
  initBuffer();
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void DrawNode::initBlend() { blend_ = BlendFunc::premultiplied(); }

void DrawNode::initProgram() { program_ = ProgramCache::instance().program(ProgramCache::kDrawNode); }

void DrawNode::initBuffer() {
  releaseBuffer();
  dirty_ = true;
  ensureBuffer();
}

// Deletes the buffer only in the context generation that made it; in another one the same number
// could name a different buffer, so it is merely forgotten.
void DrawNode::releaseBuffer() {
  if (buffer_ != 0 && generation_ == GLContext::generation()) glDeleteBuffers(1, &buffer_);
  buffer_ = 0;
  generation_ = 0;
}

// True when a buffer of the current context exists on return. A new buffer receives the whole
// vertex list at once, which is why the dirty mark is cleared here and draw() does not upload a
// second time.
bool DrawNode::ensureBuffer() {
  if (!GLContext::isCurrent()) return false;
  if (buffer_ != 0 && generation_ == GLContext::generation()) return true;
  glGenBuffers(1, &buffer_);
  generation_ = GLContext::generation();
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  dirty_ = false;
  return true;
}

void DrawNode::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
  dirty_ = true;
}

void DrawNode::addQuad(const Vertex& bl, const Vertex& br, const Vertex& tl, const Vertex& tr) {
  // The two triangles share the diagonal from br to tl, so a quad adds six vertices.
  addTriangle(bl, br, tl);
  addTriangle(tl, br, tr);
}

void DrawNode::drawDot(const Vec2& c, float r, const Color4F& color) {
  addQuad(vertex({c.x - r, c.y - r}, color, -1, -1), vertex({c.x + r, c.y - r}, color, 1, -1),
          vertex({c.x - r, c.y + r}, color, -1, 1), vertex({c.x + r, c.y + r}, color, 1, 1));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float r, const Color4F& color) {
  // along is r long in the segment's direction and across is the same turned by 90 degrees. From
  // (0, 0) to (100, 0) with r = 2 they are (2, 0) and (0, 2): the body spans y from -2 to 2, and
  // the caps reach x = -2 and x = 102.
  const Vec2 along = normalised(to - from) * r;
  const Vec2 across(-along.y, along.x);
  // Body: the texture coordinate runs across only; caps: half discs.
  addQuad(vertex(from - across, color, 0, -1), vertex(to - across, color, 0, -1),
          vertex(from + across, color, 0, 1), vertex(to + across, color, 0, 1));
  // Each cap's u is 0 where it meets the body and -1 or 1 at the outer end, so only half of the
  // disc shows.
  addQuad(vertex(from - along - across, color, -1, -1), vertex(from - across, color, 0, -1),
          vertex(from - along + across, color, -1, 1), vertex(from + across, color, 0, 1));
  addQuad(vertex(to - across, color, 0, -1), vertex(to + along - across, color, 1, -1),
          vertex(to + across, color, 0, 1), vertex(to + along + across, color, 1, 1));
}

void DrawNode::drawPolygon(const Vec2* points, std::size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
  if (!points || count < 2) return;
  // The fan for four points is 0-1-2 and 0-2-3. Texture coordinates of 0 put each fill vertex at
  // the disc's centre, so the fill is not rounded off.
  if (count >= 3 && fill.a > 0)
    for (std::size_t i = 1; i + 1 < count; ++i)
      addTriangle(vertex(points[0], fill, 0, 0), vertex(points[i], fill, 0, 0), vertex(points[i + 1], fill, 0, 0));
  if (borderWidth <= 0 || border.a <= 0) return;
  // Two points have a single edge; the closing step of the loop below would draw it again
  // backwards.
  const std::size_t edges = count == 2 ? 1 : count;
  for (std::size_t i = 0; i < edges; ++i) drawSegment(points[i], points[(i + 1) % count], borderWidth, border);
}

void DrawNode::clear() {
  vertices_.clear();
  dirty_ = true;
}

void DrawNode::draw() {
  if (vertices_.empty() || !Renderer::isActive()) return;
  // Covers both a program not obtained at init() and one left from an earlier context.
  if (!program_ || program_->generation() != GLContext::generation()) initProgram();
  if (!program_ || !ensureBuffer()) return;
  Renderer& renderer = Renderer::instance();
  renderer.useProgram(*program_, blend_, Director::getInstance().getTransformStack().top());
  // Must be bound before the attribute pointers are set: GL ties each pointer to the buffer bound
  // at that moment and reads the pointer argument as a byte offset into it.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (dirty_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    dirty_ = false;
  }
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glVertexAttribPointer(GLProgram::kPositionIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, x)));
  // GL_TRUE maps the colour bytes from 0 to 255 onto 0 to 1 for the shader.
  glVertexAttribPointer(GLProgram::kColorIndex, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        offset(offsetof(Vertex, r)));
  glVertexAttribPointer(GLProgram::kTexCoordIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, u)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  renderer.addDrawCall();
}

}  // namespace engine
