/*
 * Collects textured quads into batches and draws them with as few GL state changes as it can.
 * drawQuad() maps corners to world space and batchFor() finds a batch to join; flush() turns
 * batches into runs of vertices, uploads them and draws them. When the view keeps its last frame,
 * beginFrame() starts gathering instead: the quads wait until endFrame(), are compared with the
 * recorded previous frame, and only the changed boxes are repainted. A flush in the middle of such
 * a frame ends the gathering, draws what there is and leaves the rest of the frame to direct
 * drawing. Code that issues GL calls of its own has to flush first, or its drawing lands beneath
 * quads queued earlier.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/render/GLContext.h"
#include "platform/engine/render/GLProgram.h"
#include "platform/engine/render/GLView.h"
#include "platform/engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace engine {
namespace {

// Indices are 16 bits: 4 vertices a quad, so a flush draws at most this
// many quads.
constexpr std::size_t kMaxFlushQuads = 65536 / 4;
// How many batches back a quad looks for one of its kind.
constexpr std::size_t kLookBack = 64;
// Past this many quads changed since the last frame, drawing the frame
// whole costs less than finding where.
constexpr std::size_t kMaxChangedQuads = 512;
// More changed boxes than kMaxLooseBoxes become one box around them all;
// fewer are joined until none overlaps another and at most kMaxDamageBoxes
// are left (each clear and scissor change costs a little).
constexpr std::size_t kMaxLooseBoxes = 64;
constexpr std::size_t kMaxDamageBoxes = 8;

// Null when there is no view or when the view is not a GLView; callers must check.
GLView* backEnd() { return dynamic_cast<GLView*>(Director::getInstance().getView()); }

// Only the position changes; colour and texture coordinates are carried over.
Vertex mapped(const Vertex& vertex, const AffineTransform& t) {
  Vertex out = vertex;
  out.x = t.a * vertex.x + t.c * vertex.y + t.tx;
  out.y = t.b * vertex.x + t.d * vertex.y + t.ty;
  return out;
}

// Blending an opaque source with these pairs gives the source itself, so
// such a batch may be drawn with blending off.
bool blendKeepsOpaqueSource(const BlendFunc& blend) {
  // With source alpha 1 the destination factor is 1 - 1 = 0 and either source factor is 1, so the
  // result is the source.
  return blend.destination == GL_ONE_MINUS_SRC_ALPHA && (blend.source == GL_ONE || blend.source == GL_SRC_ALPHA);
}

// Alpha is interpolated between the corners, so four corners at 255 make it 255 across the whole
// quad.
bool opaqueCorners(const Quad& quad) {
  return quad.bl.a == 255 && quad.br.a == 255 && quad.tl.a == 255 && quad.tr.a == 255;
}

// Within 1/1024 of a whole number: nearer than linear filtering's 8-bit
// weights can tell apart, so both filters still give the same colour.
bool whole(float value) { return std::abs(value - std::round(value)) <= 1.0f / 1024; }

// True when the span covers one texel per pixel with edges on whole numbers, so pixel centres meet
// texel centres. Pixels 10 to 42 over texels 0 to 32 pass; so do texels 32 to 0, because a
// mirrored span has the same length.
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
  // With a vertex buffer bound, GL reads the pointer argument as a byte offset into that buffer.
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  glVertexAttribPointer(GLProgram::kPositionIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
  glVertexAttribPointer(GLProgram::kColorIndex, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, r)));
  glVertexAttribPointer(GLProgram::kTexCoordIndex, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
}

using PixelBox = Renderer::PixelBox;

// For boxes that lie apart the result has a minimum above its maximum, so test it with empty()
// before use.
PixelBox intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
}

PixelBox unionOf(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

bool sharePixels(const PixelBox& a, const PixelBox& b) { return !intersection(a, b).empty(); }

// Joins boxes until none shares a pixel with another and at most
// kMaxDamageBoxes are left, each join of two into the box around both.
void joinDamage(std::vector<PixelBox>& boxes) {
  if (boxes.size() > kMaxLooseBoxes) {
    PixelBox all = boxes.front();
    for (const PixelBox& box : boxes) all = unionOf(all, box);
    boxes.assign(1, all);
    return;
  }
  // Each pass removes one box or returns, so the loop ends. After a join the search starts over,
  // because the grown box may now reach boxes that were already compared.
  for (;;) {
    bool joined = false;
    for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j)
        if (sharePixels(boxes[i], boxes[j])) {
          boxes[i] = unionOf(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
    if (joined) continue;
    if (boxes.size() <= kMaxDamageBoxes) return;
    std::size_t bestI = 0, bestJ = 1;
    std::uint64_t bestGrowth = UINT64_MAX;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // The boxes are disjoint and not empty here, so the box around two is at least as large as
        // both together and the unsigned subtraction cannot wrap. Two 10 x 10 boxes with a gap of
        // 2 between them give 220 - 100 - 100 = 20 pixels of growth.
        const std::uint64_t growth = unionOf(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestI = i;
          bestJ = j;
        }
      }
    boxes[bestI] = unionOf(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
}

// A pixel edge at or beyond a coordinate: far outside for what is not a
// number, so such a quad reaches everywhere.
int pixelBelow(float value) {
  constexpr float kFar = 1 << 24;
  // The comparison is false for NaN, which therefore takes the far value. The clamp keeps the cast
  // within int's range. 10.3 gives 10 here and 11 in pixelAbove().
  return value > -kFar ? static_cast<int>(std::floor(std::min(value, kFar))) : -static_cast<int>(kFar);
}
int pixelAbove(float value) {
  constexpr float kFar = 1 << 24;
  return value < kFar ? static_cast<int>(std::ceil(std::max(value, -kFar))) : static_cast<int>(kFar);
}

void setScissor(const PixelBox& box) {
  // GL rejects a negative width or height, so an inverted box becomes an empty scissor.
  glScissor(box.minX, box.minY, std::max(0, box.maxX - box.minX), std::max(0, box.maxY - box.minY));
}

}  // namespace

// Takes the extremes of all four corners because a rotated or mirrored quad may have any of them
// outermost.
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
  // The comparisons are strict, so boxes that merely touch do not intersect: 0 to 10 and 10 to 20
  // are apart. Tiles side by side can therefore still be reordered into shared batches.
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

Renderer& Renderer::instance() {
  static Renderer renderer;
  return renderer;
}

bool Renderer::isActive() { return GLContext::isCurrent(); }

AffineTransform Renderer::orthographic(float width, float height) {
  // Maps 0..width and 0..height to GL's -1..1. For a width of 480, x = 0 gives -1, 240 gives 0 and
  // 480 gives 1.
  return {2 / width, 0, 0, 2 / height, -1, -1};
}

void Renderer::toMatrix(const AffineTransform& t, float (&m)[16]) {
  // Column by column, as GL expects: the translation sits in elements 12 and 13.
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
  // Cleared before the early return, so a frame that cannot be drawn reports zeros rather than the
  // last frame's numbers.
  stats_ = {};
  if (!view || !isActive()) return;
  framing_ = true;
  view->bindFrameTarget();
  const Rect& port = view->getViewport();
  const float frameHeight = view->getFrameSize().height;
  const long left = std::lround(port.origin.x);
  // The viewport's origin counts from the top of the frame, GL's from the bottom. In a frame 1080
  // high, a port at y = 60 with height 900 starts at 1080 - 60 - 900 = 120.
  const long bottom = std::lround(frameHeight - port.origin.y - port.size.height);
  const long width = std::lround(port.size.width);
  const long height = std::lround(port.size.height);
  glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(width),
             static_cast<GLsizei>(height));
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  const Size& design = view->getDesignResolutionSize();
  projection_ = orthographic(design.width, design.height);
  // The map from world points to target pixels: pixel = left + x * scaleX. A port 960 pixels wide
  // over a design width of 480 has scale 2, so x = 10 falls 20 pixels from the left edge.
  grid_ = {static_cast<float>(width) / design.width, static_cast<float>(height) / design.height,
           static_cast<float>(left), static_cast<float>(bottom), true};
  // What, besides the quads, decides how the frame looks. If any of it differs from the record,
  // the kept picture cannot be reused and the frame is drawn whole.
  setting_ = {view,
              GLContext::generation(),
              {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(left + width),
               static_cast<int>(bottom + height)},
              {design.width, design.height},
              {clear_[0], clear_[1], clear_[2], clear_[3]}};
  gathering_ = view->keepsFrame();
  if (gathering_) {
    // The first segment is the whole viewport without a scissor. Nothing is cleared yet, because
    // the kept picture may turn out to be mostly still right.
    segments_.assign(1, {setting_.viewport, false, 0});
    return;
  }
  // This frame is drawn directly and leaves no list of its quads, so a later gathering frame must
  // not compare itself with an older one.
  record_.valid = false;
  glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  stats_.repaintedPixels = setting_.viewport.area();
}

void Renderer::endFrame() {
  if (framing_) {
    if (gathering_)
      drawGatheredFrame();
    else
      flush();
    glDisable(GL_SCISSOR_TEST);
    GLView* view = backEnd();
    // A gathered frame with no changes repaints nothing and is not presented, so the picture
    // already shown stays.
    if (view && stats_.repaintedPixels > 0) view->present();
    framing_ = false;
  }
  lastStats_ = stats_;
}

void Renderer::setProjection(const AffineTransform& projection) {
  // Queued vertices are in world space and meet projection_ only when drawn, so they must be drawn
  // before it changes.
  flush();
  // Another target (a render texture) has a pixel grid of its own.
  grid_.known = false;
  projection_ = projection;
}

// Decides whether a world-space quad can be sampled with the nearest filter. Corners must be
// aligned with the axes both on screen and in the texture, so a rotated quad, or one whose texture
// part is turned on its side, fails. Without a known pixel grid the answer is false.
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
  // Must come before batchFor(), because a flush empties the batches. While gathering it also ends
  // the gathering, so a frame of more than 16384 quads goes on with direct drawing.
  if (quads_.size() >= kMaxFlushQuads) flush();
  const Quad world{mapped(quad.bl, modelView), mapped(quad.br, modelView), mapped(quad.tl, modelView),
                   mapped(quad.tr, modelView)};
  const Box box = boxOf(world);
  Batch& batch = batchFor(texture, program, blend, box);
  const auto index = static_cast<std::uint32_t>(quads_.size());
  quads_.push_back(world);
  boxes_.push_back(box);
  // A batch's quads form a linked list through next_, since quads of other batches may lie between
  // them in quads_. The newest entry points to itself until another follows, so walks stop at
  // batch.last rather than at an end mark.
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
  // These flags hold for the batch as a whole, so a single quad that fails a test turns the flag
  // off for all its quads.
  batch.opaque = batch.opaque && opaqueCorners(quad);
  batch.white = batch.white && whiteCorners(quad);
  batch.texelCentres = batch.texelCentres && onTexelCentres(world, *texture);
  // While gathering, keys_ runs parallel to quads_: entry i describes quad i, including the
  // scissor it was queued under. damageSinceRecord() depends on this.
  if (gathering_) keys_.push_back({texture->contentId(), program->contentId(), blend, segments_.back().scissor});
  ++stats_.quads;
}

// Searches from the newest batch backwards. With quads of textures A, B, A, the third joins the
// first batch if it does not overlap B's quad, which makes two draw calls instead of three.
Renderer::Batch& Renderer::batchFor(const std::shared_ptr<Texture2D>& texture,
                                    const std::shared_ptr<GLProgram>& program, const BlendFunc& blend,
                                    const Box& box) {
  // Joining an earlier batch draws the quad before the later batches, which
  // changes nothing only where it overlaps none of their quads.
  // Nor does it join across a scissor change.
  const std::size_t floor = gathering_ ? segments_.back().firstBatch : 0;
  for (std::size_t i = batches_.size(), looked = 0; i-- > floor && looked < kLookBack; ++looked) {
    Batch& batch = batches_[i];
    // Matching comes before the overlap test because the quad goes to the end of the batch and so
    // still covers the batch's earlier quads.
    if (batch.texture == texture && batch.program == program && batch.blend == blend) return batch;
    if (overlaps(batch, box)) break;
  }
  Batch& batch = batches_.emplace_back();
  batch.texture = texture;
  batch.program = program;
  batch.blend = blend;
  // Starts from what texture and blend allow; drawQuad() withdraws it when a corner is not opaque.
  batch.opaque = texture->isOpaque() && blendKeepsOpaqueSource(blend);
  return batch;
}

// The bounds give a quick no; only when they intersect are the quads walked one by one, as the
// bounds may include gaps. The batch must hold at least one quad, which drawQuad() ensures before
// the next search.
bool Renderer::overlaps(const Batch& batch, const Box& box) const {
  if (!intersect(batch.bounds, box)) return false;
  for (std::uint32_t quad = batch.first;; quad = next_[quad]) {
    if (intersect(boxes_[quad], box)) return true;
    if (quad == batch.last) return false;
  }
}

void Renderer::flush() {
  if (gathering_) {
    stopGathering();
    return;
  }
  if (batches_.empty()) return;
  // Without a context or buffers the queue is still emptied below, so those quads are dropped
  // rather than drawn later.
  if (isActive() && prepareBuffers()) {
    vertices_.clear();
    runs_.clear();
    for (std::uint32_t batch = 0; batch < batches_.size(); ++batch) addRun(batch, nullptr);
    uploadVertices();
    drawRuns(false);
  }
  clearGathered();
}

void Renderer::clearGathered() {
  // Holding nothing between flushes lets the texture cache drop textures
  // that no node uses any more.
  batches_.clear();
  quads_.clear();
  boxes_.clear();
  next_.clear();
  keys_.clear();
}

// Called when something needs the queued quads on the target at once. The frame's target may then
// receive drawing that no quad list describes, so the record is dropped and the next gathered
// frame is drawn whole.
void Renderer::stopGathering() {
  gathering_ = false;
  record_.valid = false;
  if (!isActive() || !prepareBuffers()) {
    clearGathered();
    return;
  }
  drawGatheredWhole();
  clearGathered();
  // What others draw now is drawn in the scissor state the walk is in.
  const Segment& last = segments_.back();
  if (last.scissored) {
    glEnable(GL_SCISSOR_TEST);
    setScissor(last.scissor);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void Renderer::drawGatheredFrame() {
  // Turned off first so that a flush() from here on takes the direct path.
  gathering_ = false;
  if (!isActive() || !prepareBuffers()) {
    record_.valid = false;
    clearGathered();
    return;
  }
  if (record_.valid && record_.setting == setting_ && damageSinceRecord(damage_))
    drawGatheredWithin(damage_);
  else
    drawGatheredWhole();
  // Swapped only after drawing, which still reads quads_. The record takes this frame's lists, and
  // the old ones come back to be emptied by clearGathered(), keeping their storage for the next
  // frame.
  record_.quads.swap(quads_);
  record_.keys.swap(keys_);
  record_.setting = setting_;
  record_.valid = true;
  clearGathered();
}

// One past the segment's last batch. With first batches 0, 3, 3 and five batches in all, the
// segments hold 0 to 2, none, and 3 to 4; repeated scissor changes leave such empty segments.
std::uint32_t Renderer::segmentEnd(std::size_t segment) const {
  return segment + 1 < segments_.size() ? segments_[segment + 1].firstBatch
                                        : static_cast<std::uint32_t>(batches_.size());
}

void Renderer::drawGatheredWhole() {
  // A scissor left on would confine the clear.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(setting_.clear[0], setting_.clear[1], setting_.clear[2], setting_.clear[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  stats_.repaintedPixels += setting_.viewport.area();
  vertices_.clear();
  runs_.clear();
  for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
    for (std::uint32_t batch = segments_[segment].firstBatch; batch < segmentEnd(segment); ++batch)
      addRun(batch, &segments_[segment].scissor);
  }
  if (runs_.empty()) return;
  uploadVertices();
  glEnable(GL_SCISSOR_TEST);
  drawRuns(true);
}

void Renderer::drawGatheredWithin(const std::vector<PixelBox>& damage) {
  vertices_.clear();
  runs_.clear();
  for (const PixelBox& box : damage) {
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
      // Drawing is limited both to the damaged box and to the scissor the quads were queued under.
      const PixelBox clip = intersection(box, segments_[segment].scissor);
      if (clip.empty()) continue;
      for (std::uint32_t batch = segments_[segment].firstBatch; batch < segmentEnd(segment); ++batch)
        addRun(batch, &clip);
    }
  }
  // A quad reaching into several boxes is drawn for each.
  if (vertices_.size() / 4 > kMaxFlushQuads) {
    // More quads than 16-bit indices can address. Drawn whole, each quad appears once at most, so
    // the count fits again. The target has not been touched up to this point.
    drawGatheredWhole();
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glClearColor(setting_.clear[0], setting_.clear[1], setting_.clear[2], setting_.clear[3]);
  // Each box goes back to the clear colour before its quads are drawn again, otherwise translucent
  // quads would blend onto their own earlier result. The boxes share no pixels, so no pixel gets
  // the same quad twice.
  for (const PixelBox& box : damage) {
    setScissor(box);
    glClear(GL_COLOR_BUFFER_BIT);
    stats_.repaintedPixels += box.area();
  }
  // Possible when quads have vanished and only background is left; the clears above already show
  // that.
  if (runs_.empty()) return;
  uploadVertices();
  drawRuns(true);
}

PixelBox Renderer::pixelsOf(const Box& box) const {
  // One pixel more each side than the corners reach: a pixel is drawn only
  // where its centre lies inside, which the rounding outward covers, and
  // the margin covers GL snapping the corners to its sub-pixel grid.
  return {pixelBelow(grid_.left + box.minX * grid_.scaleX) - 1, pixelBelow(grid_.bottom + box.minY * grid_.scaleY) - 1,
          pixelAbove(grid_.left + box.maxX * grid_.scaleX) + 1, pixelAbove(grid_.bottom + box.maxY * grid_.scaleY) + 1};
}

// The pixels a quad can have touched, cut to its scissor. It is empty for a quad clipped away
// entirely, which then causes no damage.
PixelBox Renderer::reachOf(const Box& box, const QuadKey& key) const {
  return intersection(pixelsOf(box), key.scissor);
}

// Fills damage with the boxes that differ from the recorded frame. False means that drawing the
// whole frame is the better choice, and damage is then not to be used.
bool Renderer::damageSinceRecord(std::vector<PixelBox>& damage) const {
  damage.clear();
  const std::size_t now = quads_.size();
  const std::size_t before = record_.quads.size();
  const auto same = [&](std::size_t i, std::size_t j) {
    // Corners are compared byte by byte, so the slightest move or change of tint counts as a
    // change.
    return keys_[i] == record_.keys[j] && std::memcmp(&quads_[i], &record_.quads[j], sizeof(Quad)) == 0;
  };
  const auto addNow = [&](std::size_t i) {
    const PixelBox reach = reachOf(boxes_[i], keys_[i]);
    if (!reach.empty()) damage.push_back(reach);
  };
  const auto addBefore = [&](std::size_t j) {
    const PixelBox reach = reachOf(boxOf(record_.quads[j]), record_.keys[j]);
    if (!reach.empty()) damage.push_back(reach);
  };
  // A pixel outside every box of a changed quad, old or new, is covered by
  // the same quads in the same order in both frames, so it keeps its colour.
  const std::size_t common = std::min(now, before);
  std::size_t prefix = 0;
  while (prefix < common && same(prefix, prefix)) ++prefix;
  // With equal counts, quads are compared place by place, so a few scattered changes damage only
  // their own areas. Both the old and the new place need repainting.
  if (now == before) {
    std::size_t changed = 0;
    for (std::size_t i = prefix; i < now; ++i) {
      if (same(i, i)) continue;
      if (++changed > kMaxChangedQuads) return false;
      addNow(i);
      addBefore(i);
    }
  } else {
    // With different counts, the equal quads at the end are skipped as well and everything between
    // counts as changed. Inserting one quad at index 4 of 10 gives prefix 4 and suffix 6: only the
    // new quad 4 is added, and none of the old.
    std::size_t suffix = 0;
    while (suffix < common - prefix && same(now - 1 - suffix, before - 1 - suffix)) ++suffix;
    // Old and new quads are counted together here, hence twice the limit.
    if (now + before - 2 * (prefix + suffix) > 2 * kMaxChangedQuads) return false;
    for (std::size_t i = prefix; i < now - suffix; ++i) addNow(i);
    for (std::size_t j = prefix; j < before - suffix; ++j) addBefore(j);
  }
  joinDamage(damage);
  std::uint64_t area = 0;
  for (PixelBox& box : damage) {
    box = intersection(box, setting_.viewport);
    area += box.area();
  }
  // Once more than half of the viewport is damaged, the frame is drawn whole.
  return area <= setting_.viewport.area() / 2;
}

bool Renderer::prepareBuffers() {
  // Buffers are made once for each context and reused as long as its generation stays the same.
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
    // Two triangles over corners stored as bl, br, tl, tr, sharing the edge from br to tl. Quad 1
    // gets 4, 5, 6, 6, 5, 7; the last quad starts at 65532 and ends at 65535, the highest 16-bit
    // index.
    for (std::uint16_t offset : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(first + offset));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  return true;
}

// Copies a batch's quads into vertices_ side by side, in the order they were queued, so that one
// draw call covers them. With a clip, quads that cannot reach it are left out; a null clip takes
// them all. A batch with nothing left makes no run.
void Renderer::addRun(std::uint32_t index, const PixelBox* clip) {
  const Batch& batch = batches_[index];
  Run run{index, static_cast<std::uint32_t>(vertices_.size() / 4), 0, clip ? *clip : PixelBox{}};
  for (std::uint32_t quad = batch.first;; quad = next_[quad]) {
    if (!clip || sharePixels(pixelsOf(boxes_[quad]), *clip)) {
      const Quad& q = quads_[quad];
      vertices_.insert(vertices_.end(), {q.bl, q.br, q.tl, q.tr});
      ++run.quads;
    }
    if (quad == batch.last) break;
  }
  if (run.quads > 0) runs_.push_back(run);
}

void Renderer::uploadVertices() {
  // The buffer stays bound on return, because pointAttributes() in drawRuns() refers to the bound
  // buffer.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
}

GLProgram* Renderer::programFor(const Batch& batch) {
  const std::shared_ptr<GLProgram>& whiteForm = batch.program->whiteVertexForm();
  // White vertex colours leave the texture unchanged when multiplied in, so the cheaper form that
  // does not read them gives the same picture. The batch's own program serves when there is no
  // linked white form.
  return batch.white && whiteForm && whiteForm->isLinked() ? whiteForm.get() : batch.program.get();
}

void Renderer::drawRuns(bool clipped) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  pointAttributes();
  // Others draw with GL between flushes, so the first batch sets every
  // state; the rest set only what changes.
  GLProgram* program = nullptr;
  const Texture2D* texture = nullptr;
  bool nearest = false;
  std::optional<bool> blending;
  std::optional<BlendFunc> blend;
  std::optional<PixelBox> clip;
  for (const Run& run : runs_) {
    const Batch& batch = batches_[run.batch];
    // An empty optional is unequal to any value, so the first run passes this test and sets the
    // scissor. The same holds for blending and blend below.
    if (clipped && clip != run.clip) {
      clip = run.clip;
      setScissor(*clip);
    }
    GLProgram* drawing = programFor(batch);
    if (drawing != program) {
      program = drawing;
      program->use();
      // Uniforms belong to the program, so each switch has to supply the current projection again.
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
    // The blend function has no effect while blending is off, so opaque batches leave it as it is.
    if (*blending && blend != batch.blend) {
      blend = batch.blend;
      glBlendFunc(blend->source, blend->destination);
    }
    // The shared index buffer holds six 2-byte indices a quad, so a run starting at quad 10 reads
    // from byte 10 * 6 * 2 = 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(run.first) * 6 * sizeof(std::uint16_t)));
    ++stats_.drawCalls;
  }
  // Others draw from client memory.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::useProgram(GLProgram& program, const BlendFunc& blend, const AffineTransform& modelView) {
  // What the caller draws next must cover the quads queued before it. While gathering, this ends
  // the gathering.
  flush();
  if (!isActive()) return;
  program.use();
  float matrix[16];
  // The caller's vertices are not mapped to world space as drawQuad() maps its own, so the matrix
  // includes modelView.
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
  // The edges are rounded rather than the sizes, so boxes that share an edge still share it in
  // pixels. At scale 1.5 with the port at 0, boxes 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3,
  // with neither gap nor overlap.
  const float x0 = std::round(port.origin.x + box.getMinX() * view->getScaleX());
  const float x1 = std::round(port.origin.x + box.getMaxX() * view->getScaleX());
  const float y0 = std::round(bottom + box.getMinY() * view->getScaleY());
  const float y1 = std::round(bottom + box.getMaxY() * view->getScaleY());
  return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::enableScissor(const Rect& box) {
  const Rect pixels = scissorPixels(box);
  // While gathering no GL state changes: a new segment starts at the next batch, and its scissor
  // is applied when the frame is drawn.
  if (gathering_) {
    const int x = static_cast<int>(pixels.origin.x);
    const int y = static_cast<int>(pixels.origin.y);
    const PixelBox scissor{x, y, x + static_cast<int>(std::max(0.0f, pixels.size.width)),
                           y + static_cast<int>(std::max(0.0f, pixels.size.height))};
    segments_.push_back({intersection(scissor, setting_.viewport), true, static_cast<std::uint32_t>(batches_.size())});
    return;
  }
  // Quads queued before the scissor must not be clipped by it.
  flush();
  if (!isActive()) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(pixels.origin.x), static_cast<GLint>(pixels.origin.y),
            static_cast<GLsizei>(std::max(0.0f, pixels.size.width)),
            static_cast<GLsizei>(std::max(0.0f, pixels.size.height)));
}

void Renderer::disableScissor() {
  if (gathering_) {
    // Later quads are limited to the viewport alone, in a segment of their own so that they cannot
    // join clipped batches.
    segments_.push_back({setting_.viewport, false, static_cast<std::uint32_t>(batches_.size())});
    return;
  }
  flush();
  if (isActive()) glDisable(GL_SCISSOR_TEST);
}

Image Renderer::readFramebuffer(unsigned framebuffer, int width, int height) {
  if (!isActive() || width < 1 || height < 1) return {};
  // Quads still queued may belong in the framebuffer being read, so they are drawn while the
  // current target is still bound.
  Renderer::instance().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Rows are written without padding, which the size of rgba assumes, whatever alignment was set
  // before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  Image image(width, height, std::move(rgba), true);
  // GL delivers the bottom row first; the image is to start with the top one.
  image.flipVertically();
  return image;
}

// Reports GL's state as it is, without flushing, so quads still queued have not affected it.
// Without a context the result is a default GLState.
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
