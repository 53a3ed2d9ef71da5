#pragma once
// The GL ES 2 drawing of a frame. Nodes hand their textured quads to the
// renderer, which transforms them by the node's model-view transform and
// gathers quads that share a texture, a program and a blend pair into one
// draw call. A quad joins the latest gathered batch of its kind when it
// overlaps none of the quads gathered after that batch, so what is drawn
// is what drawing every quad in its own order would draw; anything that
// draws otherwise (the draw node, a render texture, a scissor change while
// drawing directly) flushes the gathered quads first. A flush puts all its
// quads into one vertex buffer and draws each batch from it with one
// static index buffer.
//
//   // in a node's draw():
//   engine::Renderer& renderer = engine::Renderer::instance();
//   renderer.drawQuad(texture, program, blend, quad, stack.top());
//
//   // a clipped area, in design points of the scene (y up):
//   renderer.enableScissor({0, 0, 480, 320});
//   ... visit children ...
//   renderer.disableScissor();
//
// When the view keepsFrame() (the headless back end's framebuffer, a window
// with a preserved back buffer or a kept offscreen target), a frame
// is gathered whole, scissor changes included, and compared quad by quad
// with what the last frame drew: only the pixel boxes where the two differ
// are cleared and drawn again, each with the quads that reach into it,
// which gives the pixels drawing the whole frame gives. A quad's record is
// its corners, the content ids of its texture and program, its blend pair
// and its scissor box, so a change of any of them repaints where the quad
// was and where it is. A frame under another view, viewport, design size,
// clear colour or context, a frame after repaintAll(), a frame in which
// others draw with GL (the draw node, a render texture, a read-back), and
// a frame that changed over half its area are drawn whole. A frame that
// repaints nothing is not presented.
//
// The projection maps the design resolution (points, origin bottom-left)
// onto the view's viewport. A batch of an opaque texture whose quads are
// all fully opaque is drawn with blending off, and a batch whose vertex
// colours are all opaque white with its program's white vertex form when
// it has one, and a batch whose quads put every pixel on a texel's centre
// samples the nearest texel instead of filtering linearly (same pixels,
// less work each time). A frame is drawn only when the director's view is
// a back end (GLView) and a GL context is current; without one every call
// here returns at once and touches no GL, so node walks run without any
// back end. The director's frame hooks call beginFrame() and endFrame();
// GLView installs them. Main thread only.

#include "platform/engine/core/AffineTransform.h"
#include "platform/engine/render/BlendFunc.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/core/Rect.h"
#include "platform/engine/render/Vertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GLProgram;
class Texture2D;

class Renderer {
 public:
  // What the last finished frame (or the current one so far) cost.
  struct Stats {
    unsigned drawCalls = 0;
    unsigned quads = 0;               // handed to drawQuad()
    std::uint64_t repaintedPixels = 0;  // cleared and drawn again
  };

  // GL's state as GL reports it now (zeros without a context).
  struct GLState {
    bool scissorTest = false;
    int scissorBox[4] = {0, 0, 0, 0};  // x, y, width, height in pixels, y up
    int viewport[4] = {0, 0, 0, 0};
    bool blend = false;
    unsigned blendSource = 0;
    unsigned blendDestination = 0;
    unsigned program = 0;
    unsigned texture = 0;              // bound to unit 0's 2D target
    unsigned framebuffer = 0;
  };

  // Pixels of the frame (GL's, y up), from min to max exclusive.
  struct PixelBox {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty() const { return minX >= maxX || minY >= maxY; }
    std::uint64_t area() const {
      return empty() ? 0 : static_cast<std::uint64_t>(maxX - minX) * static_cast<std::uint64_t>(maxY - minY);
    }
    bool operator==(const PixelBox&) const = default;
  };
  static Renderer& instance();

  // Whether GL may be called (a context is current).
  static bool isActive();

  // The director's frame hooks: bind the back end's target, set the
  // viewport and the design projection, clear; flush and present. Both do
  // nothing unless the director's view is a GLView and GL is active.
  void beginFrame();
  void endFrame();

  // Makes the next frame draw whole, as if its target held nothing of the
  // last one (for code that draws into the frame target itself).
  void repaintAll() { record_.valid = false; }

  // The colour the frame is cleared to, straight RGBA in 0-1 (opaque black
  // by default).
  void setClearColor(float r, float g, float b, float a);

  // The transform from world points to GL's clip space. beginFrame() sets
  // it from the design resolution; a render texture sets its own and puts
  // this one back. Setting it flushes.
  const AffineTransform& getProjection() const { return projection_; }
  void setProjection(const AffineTransform& projection);
  // The projection of a target width x height points wide, origin
  // bottom-left.
  static AffineTransform orthographic(float width, float height);

  // Queues one quad (corners in the node's space) drawn with the texture,
  // the program and the blend pair; modelView maps it to world points. A
  // null texture or program, or a program that is not linked, draws
  // nothing.
  void drawQuad(const std::shared_ptr<Texture2D>& texture, const std::shared_ptr<GLProgram>& program,
                const BlendFunc& blend, const Quad& quad, const AffineTransform& modelView);

  // Draws the queued quads now.
  void flush();

  // For nodes that draw with GL themselves: flushes, makes the program
  // current with the projection times modelView as its "u_MVPMatrix", and
  // sets the blend pair. Count the draw calls made with addDrawCall().
  void useProgram(GLProgram& program, const BlendFunc& blend, const AffineTransform& modelView);
  void addDrawCall() { ++stats_.drawCalls; }

  // Switches the scissor test on for a box in design points of the scene
  // (origin bottom-left, y up), scaled into pixels by the director's view;
  // disableScissor() switches it off. Both flush first. Boxes do not nest.
  void enableScissor(const Rect& box);
  void disableScissor();
  // The pixel box (GL's, y up) that enableScissor() makes of a design box.
  static Rect scissorPixels(const Rect& box);

  const Stats& frameStats() const { return stats_; }
  const Stats& lastFrameStats() const { return lastStats_; }
  static GLState glState();

  // The pixels of a framebuffer (width x height from its bottom-left),
  // top row first, premultiplied as drawn; the binding is put back.
  static Image readFramebuffer(unsigned framebuffer, int width, int height);

  // 16 floats, column-major, of the 2D transform (for "u_MVPMatrix").
  static void toMatrix(const AffineTransform& transform, float (&matrix)[16]);

 private:
  // The box a quad's corners span, in world points.
  struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  // What a gathered quad draws with, beside its corners.
  struct QuadKey {
    std::uint64_t texture = 0;  // content ids
    std::uint64_t program = 0;
    BlendFunc blend;
    PixelBox scissor;  // the pixels it may reach: the scissor box within the viewport
    bool operator==(const QuadKey&) const = default;
  };
  // What a frame is drawn under; a frame compares with the last one only
  // under the same.
  struct FrameSetting {
    const void* view = nullptr;
    unsigned context = 0;
    PixelBox viewport;
    float design[2] = {0, 0};
    float clear[4] = {0, 0, 0, 0};
    bool operator==(const FrameSetting&) const = default;
  };
  // The quads of the last frame drawn through the renderer alone, in the
  // order they came.
  struct FrameRecord {
    std::vector<Quad> quads;
    std::vector<QuadKey> keys;
    FrameSetting setting;
    bool valid = false;
  };
  // Gathered batches from firstBatch on, up to the next segment's, are drawn
  // within one scissor state.
  struct Segment {
    PixelBox scissor;
    bool scissored = false;
    std::uint32_t firstBatch = 0;
  };
  // Quads of one batch, consecutive in the vertex buffer, drawn in one call
  // (within clip, when drawing clipped).
  struct Run {
    std::uint32_t batch = 0;
    std::uint32_t first = 0;
    std::uint32_t quads = 0;
    PixelBox clip;
  };

  // Gathered quads drawn in one call; its quads are chained through next_
  // from first to last.
  struct Batch {
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<GLProgram> program;
    BlendFunc blend;
    bool opaque = false;  // every quad of the batch covers what lies below
    bool white = true;    // every vertex colour of the batch is opaque white
    bool texelCentres = true;  // every quad of the batch onTexelCentres
    Box bounds;
    std::uint32_t quads = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
  };

  Renderer() = default;
  static Box boxOf(const Quad& quad);
  static Box unite(const Box& a, const Box& b);
  // Whether two boxes share area; boxes that only touch do not, as GL gives
  // a pixel on a shared edge to one side only.
  static bool intersect(const Box& a, const Box& b);
  Batch& batchFor(const std::shared_ptr<Texture2D>& texture, const std::shared_ptr<GLProgram>& program,
                  const BlendFunc& blend, const Box& box);
  bool overlaps(const Batch& batch, const Box& box) const;
  bool prepareBuffers();
  // The quads of the batch, in its order, onto vertices_; appends their run.
  void addRun(std::uint32_t batch, const PixelBox* clip);
  void uploadVertices();
  void drawRuns(bool clipped);
  // Draws the gathered frame: whole, or only where it differs from record_.
  void drawGatheredFrame();
  void drawGatheredWhole();
  // The batch after the segment's last.
  std::uint32_t segmentEnd(std::size_t segment) const;
  void drawGatheredWithin(const std::vector<PixelBox>& damage);
  // Where the gathered frame differs from record_, as disjoint boxes; false
  // when so much differs that drawing whole costs less.
  bool damageSinceRecord(std::vector<PixelBox>& damage) const;
  // The pixels a gathered quad may change.
  PixelBox reachOf(const Box& box, const QuadKey& key) const;
  PixelBox pixelsOf(const Box& box) const;
  // Draws what was gathered so far whole and goes on drawing at each flush.
  void stopGathering();
  void clearGathered();
  // The batch's program, or its white vertex form when every vertex colour
  // of the batch is opaque white.
  static GLProgram* programFor(const Batch& batch);
  // Whether the quad (in world points) covers whole pixels of the frame
  // with one texel each, every pixel's centre on a texel's centre.
  bool onTexelCentres(const Quad& quad, const Texture2D& texture) const;

  // How world points map to the frame's pixels (GL's, y up).
  struct PixelGrid {
    float scaleX = 1;
    float scaleY = 1;
    float left = 0;
    float bottom = 0;
    bool known = false;  // only while the frame's own projection draws
  };

  AffineTransform projection_ = orthographic(2, 2);
  float clear_[4] = {0, 0, 0, 1};
  bool framing_ = false;
  Stats stats_;
  Stats lastStats_;
  // What the next flush draws: quads in the order they came (corners in
  // world points), their boxes, the next quad of each one's batch, and the
  // batches in drawing order. Kept between flushes for their capacity.
  std::vector<Quad> quads_;
  std::vector<Box> boxes_;
  std::vector<std::uint32_t> next_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;  // the corners of the runs' quads, in their order
  std::vector<Run> runs_;
  // While gathering (a frame on a view that keeps its frame), nothing is
  // drawn before endFrame(): the quads' keys and the scissor segments are
  // kept beside them.
  bool gathering_ = false;
  std::vector<QuadKey> keys_;
  std::vector<Segment> segments_;
  FrameSetting setting_;
  FrameRecord record_;
  std::vector<PixelBox> damage_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned buffersGeneration_ = 0;  // the GLContext generation of both buffers
  PixelGrid grid_;
};

}  // namespace engine
