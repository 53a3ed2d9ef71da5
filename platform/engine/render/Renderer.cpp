#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/render/GLContext.h"
#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/GLView.h"
#include "platform/engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace engine {
namespace {

// Indices are 16 bits: 4 vertices a quad, so a flush draws at most this
// many quads.
constexpr std::size_t kMaxFlushQuads = 65536 / 4;
// How many batches back a quad looks for one of its kind.
constexpr std::size_t kLookBack = 64;

GLView* backEnd() { return dynamic_cast<GLView*>(Director::getInstance().getView()); }

Vertex mapped(const Vertex& vertex, const AffineTransform& t) {
  Vertex out = vertex;
  out.x = t.a * vertex.x + t.c * vertex.y + t.tx;
  out.y = t.b * vertex.x + t.d * vertex.y + t.ty;
  return out;
}

// Blending an opaque source with these pairs gives the source itself, so
// such a batch may be drawn with blending off.
bool blendKeepsOpaqueSource(const BlendFunc& blend) {
  return blend.destination == GL_ONE_MINUS_SRC_ALPHA && (blend.source == GL_ONE || blend.source == GL_SRC_ALPHA);
}

bool opaqueCorners(const Quad& quad) {
  return quad.bl.a == 255 && quad.br.a == 255 && quad.tl.a == 255 && quad.tr.a == 255;
}

// Within 1/1024 of a whole number: nearer than linear filtering's 8-bit
// weights can tell apart, so both filters still give the same colour.
bool whole(float value) { return std::abs(value - std::round(value)) <= 1.0f / 1024; }

bool wholeAndEqualSpans(float from, float to, float texelFrom, float texelTo) {
  return whole(from) && whole(to) && whole(texelFrom) && whole(texelTo) &&
         std::lround(std::abs(to - from)) == std::lround(std::abs(texelTo - texelFrom));
}

bool whiteCorners(const Quad& quad) {
  for (const Vertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr})
    if ((corner->r & corner->g & corner->b & corner->a) != 255) return false;
  return true;
}

// Corners from the bound vertex buffer.
void pointAttributes() {
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  glVertexAttribPointer(GLProgram::kPositionIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
  glVertexAttribPointer(GLProgram::kColorIndex, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, r)));
  glVertexAttribPointer(GLProgram::kTexCoordIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
}

}  // namespace

Renderer::Box Renderer::boxOf(const Quad& quad) {
  return {std::min({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x}),
          std::min({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y}),
          std::max({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x}),
          std::max({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y})};
}

Renderer::Box Renderer::unite(const Box& a, const Box& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

bool Renderer::intersect(const Box& a, const Box& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

Renderer& Renderer::instance() {
  static Renderer renderer;
  return renderer;
}

bool Renderer::isActive() { return GLContext::isCurrent(); }

AffineTransform Renderer::orthographic(float width, float height) {
  return {2 / width, 0, 0, 2 / height, -1, -1};
}

void Renderer::toMatrix(const AffineTransform& t, float (&m)[16]) {
  const float values[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
  for (int i = 0; i < 16; ++i) m[i] = values[i];
}

void Renderer::setClearColor(float r, float g, float b, float a) {
  clear_[0] = r;
  clear_[1] = g;
  clear_[2] = b;
  clear_[3] = a;
}

void Renderer::beginFrame() {
  GLView* view = backEnd();
  stats_ = {};
  if (!view || !isActive()) return;
  framing_ = true;
  view->bindFrameTarget();
  const Rect& port = view->getViewport();
  const float frameHeight = view->getFrameSize().height;
  const long left = std::lround(port.origin.x);
  const long bottom = std::lround(frameHeight - port.origin.y - port.size.height);
  const long width = std::lround(port.size.width);
  const long height = std::lround(port.size.height);
  glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(width),
             static_cast<GLsizei>(height));
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  const Size& design = view->getDesignResolutionSize();
  projection_ = orthographic(design.width, design.height);
  grid_ = {static_cast<float>(width) / design.width, static_cast<float>(height) / design.height,
           static_cast<float>(left), static_cast<float>(bottom), true};
}

void Renderer::endFrame() {
  if (framing_) {
    flush();
    glDisable(GL_SCISSOR_TEST);
    if (GLView* view = backEnd()) view->present();
    framing_ = false;
  }
  lastStats_ = stats_;
}

void Renderer::setProjection(const AffineTransform& projection) {
  flush();
  // Another target (a render texture) has a pixel grid of its own.
  grid_.known = false;
  projection_ = projection;
}

bool Renderer::onTexelCentres(const Quad& q, const Texture2D& texture) const {
  if (!grid_.known) return false;
  if (q.bl.x != q.tl.x || q.br.x != q.tr.x || q.bl.y != q.br.y || q.tl.y != q.tr.y) return false;
  if (q.bl.u != q.tl.u || q.br.u != q.tr.u || q.bl.v != q.br.v || q.tl.v != q.tr.v) return false;
  const auto wide = static_cast<float>(texture.pixelsWide());
  const auto high = static_cast<float>(texture.pixelsHigh());
  return wholeAndEqualSpans(grid_.left + q.bl.x * grid_.scaleX, grid_.left + q.br.x * grid_.scaleX, q.bl.u * wide,
                            q.br.u * wide) &&
         wholeAndEqualSpans(grid_.bottom + q.bl.y * grid_.scaleY, grid_.bottom + q.tl.y * grid_.scaleY,
                            q.bl.v * high, q.tl.v * high);
}

void Renderer::drawQuad(const std::shared_ptr<Texture2D>& texture, const std::shared_ptr<GLProgram>& program,
                        const BlendFunc& blend, const Quad& quad, const AffineTransform& modelView) {
  if (!isActive() || !texture || !program || !program->isLinked()) return;
  if (quads_.size() >= kMaxFlushQuads) flush();
  const Quad world{mapped(quad.bl, modelView), mapped(quad.br, modelView), mapped(quad.tl, modelView),
                   mapped(quad.tr, modelView)};
  const Box box = boxOf(world);
  Batch& batch = batchFor(texture, program, blend, box);
  const auto index = static_cast<std::uint32_t>(quads_.size());
  quads_.push_back(world);
  boxes_.push_back(box);
  next_.push_back(index);
  if (batch.quads == 0) {
    batch.first = index;
    batch.bounds = box;
  } else {
    next_[batch.last] = index;
    batch.bounds = unite(batch.bounds, box);
  }
  batch.last = index;
  ++batch.quads;
  batch.opaque = batch.opaque && opaqueCorners(quad);
  batch.white = batch.white && whiteCorners(quad);
  batch.texelCentres = batch.texelCentres && onTexelCentres(world, *texture);
  ++stats_.quads;
}

Renderer::Batch& Renderer::batchFor(const std::shared_ptr<Texture2D>& texture,
                                    const std::shared_ptr<GLProgram>& program, const BlendFunc& blend,
                                    const Box& box) {
  // Joining an earlier batch draws the quad before the later batches, which
  // changes nothing only where it overlaps none of their quads.
  for (std::size_t i = batches_.size(), looked = 0; i-- > 0 && looked < kLookBack; ++looked) {
    Batch& batch = batches_[i];
    if (batch.texture == texture && batch.program == program && batch.blend == blend) return batch;
    if (overlaps(batch, box)) break;
  }
  Batch& batch = batches_.emplace_back();
  batch.texture = texture;
  batch.program = program;
  batch.blend = blend;
  batch.opaque = texture->isOpaque() && blendKeepsOpaqueSource(blend);
  return batch;
}

bool Renderer::overlaps(const Batch& batch, const Box& box) const {
  if (!intersect(batch.bounds, box)) return false;
  for (std::uint32_t quad = batch.first;; quad = next_[quad]) {
    if (intersect(boxes_[quad], box)) return true;
    if (quad == batch.last) return false;
  }
}

void Renderer::flush() {
  if (batches_.empty()) return;
  if (isActive() && prepareBuffers()) {
    uploadVertices();
    drawBatches();
  }
  // Holding nothing between flushes lets the texture cache drop textures
  // that no node uses any more.
  batches_.clear();
  quads_.clear();
  boxes_.clear();
  next_.clear();
}

bool Renderer::prepareBuffers() {
  if (buffersGeneration_ == GLContext::generation() && vertexBuffer_ != 0) return true;
  // The names of a context that is gone are not ours to delete.
  GLuint names[2] = {0, 0};
  glGenBuffers(2, names);
  if (names[0] == 0 || names[1] == 0) return false;
  vertexBuffer_ = names[0];
  indexBuffer_ = names[1];
  buffersGeneration_ = GLContext::generation();
  std::vector<std::uint16_t> indices;
  indices.reserve(kMaxFlushQuads * 6);
  for (std::size_t quad = 0; quad < kMaxFlushQuads; ++quad) {
    const auto first = static_cast<std::uint16_t>(quad * 4);
    for (std::uint16_t offset : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(first + offset));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  return true;
}

void Renderer::uploadVertices() {
  vertices_.clear();
  for (const Batch& batch : batches_) {
    for (std::uint32_t quad = batch.first;; quad = next_[quad]) {
      const Quad& q = quads_[quad];
      vertices_.insert(vertices_.end(), {q.bl, q.br, q.tl, q.tr});
      if (quad == batch.last) break;
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
}

GLProgram* Renderer::programFor(const Batch& batch) {
  const std::shared_ptr<GLProgram>& whiteForm = batch.program->whiteVertexForm();
  return batch.white && whiteForm && whiteForm->isLinked() ? whiteForm.get() : batch.program.get();
}

void Renderer::drawBatches() {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  pointAttributes();
  // Others draw with GL between flushes, so the first batch sets every
  // state; the rest set only what changes.
  GLProgram* program = nullptr;
  const Texture2D* texture = nullptr;
  bool nearest = false;
  std::optional<bool> blending;
  std::optional<BlendFunc> blend;
  std::size_t first = 0;
  for (const Batch& batch : batches_) {
    GLProgram* drawing = programFor(batch);
    if (drawing != program) {
      program = drawing;
      program->use();
      float matrix[16];
      toMatrix(projection_, matrix);
      program->setUniformMatrix4(GLProgram::kUniformMVPMatrix, matrix);
    }
    if (batch.texture.get() != texture || batch.texelCentres != nearest) {
      texture = batch.texture.get();
      nearest = batch.texelCentres;
      batch.texture->bind(nearest);
    }
    if (blending != !batch.opaque) {
      blending = !batch.opaque;
      if (*blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (*blending && blend != batch.blend) {
      blend = batch.blend;
      glBlendFunc(blend->source, blend->destination);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(std::uint16_t)));
    first += batch.quads;
    ++stats_.drawCalls;
  }
  // Others draw from client memory.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::useProgram(GLProgram& program, const BlendFunc& blend, const AffineTransform& modelView) {
  flush();
  if (!isActive()) return;
  program.use();
  float matrix[16];
  toMatrix(projection_.compose(modelView), matrix);
  program.setUniformMatrix4(GLProgram::kUniformMVPMatrix, matrix);
  glEnable(GL_BLEND);
  glBlendFunc(blend.source, blend.destination);
}

Rect Renderer::scissorPixels(const Rect& box) {
  const View* view = Director::getInstance().getView();
  if (!view) return box;
  const Rect& port = view->getViewport();
  const float bottom = view->getFrameSize().height - port.origin.y - port.size.height;
  const float x0 = std::round(port.origin.x + box.getMinX() * view->getScaleX());
  const float x1 = std::round(port.origin.x + box.getMaxX() * view->getScaleX());
  const float y0 = std::round(bottom + box.getMinY() * view->getScaleY());
  const float y1 = std::round(bottom + box.getMaxY() * view->getScaleY());
  return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::enableScissor(const Rect& box) {
  flush();
  if (!isActive()) return;
  const Rect pixels = scissorPixels(box);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(pixels.origin.x), static_cast<GLint>(pixels.origin.y),
            static_cast<GLsizei>(std::max(0.0f, pixels.size.width)),
            static_cast<GLsizei>(std::max(0.0f, pixels.size.height)));
}

void Renderer::disableScissor() {
  flush();
  if (isActive()) glDisable(GL_SCISSOR_TEST);
}

Image Renderer::readFramebuffer(unsigned framebuffer, int width, int height) {
  if (!isActive() || width < 1 || height < 1) return {};
  Renderer::instance().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  Image image(width, height, std::move(rgba), true);
  image.flipVertically();
  return image;
}

Renderer::GLState Renderer::glState() {
  GLState state;
  if (!isActive()) return state;
  state.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
  glGetIntegerv(GL_SCISSOR_BOX, state.scissorBox);
  glGetIntegerv(GL_VIEWPORT, state.viewport);
  state.blend = glIsEnabled(GL_BLEND);
  GLint value = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &value);
  state.blendSource = static_cast<unsigned>(value);
  glGetIntegerv(GL_BLEND_DST_RGB, &value);
  state.blendDestination = static_cast<unsigned>(value);
  glGetIntegerv(GL_CURRENT_PROGRAM, &value);
  state.program = static_cast<unsigned>(value);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
  state.texture = static_cast<unsigned>(value);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &value);
  state.framebuffer = static_cast<unsigned>(value);
  return state;
}

}  // namespace engine
