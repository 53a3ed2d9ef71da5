#pragma once
// The GL ES 2 drawing of a frame. Nodes hand their textured quads to the
// renderer, which transforms them by the node's model-view transform and
// gathers quads that share a texture, a program and a blend pair into one
// draw call. A quad joins the latest gathered batch of its kind when it
// overlaps none of the quads gathered after that batch, so what is drawn
// is what drawing every quad in its own order would draw; anything that
// draws otherwise (the draw node, a scissor change, a render texture)
// flushes the gathered quads first. A flush puts all its quads into one
// vertex buffer and draws each batch from it with one static index buffer.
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
// The projection maps the design resolution (points, origin bottom-left)
// onto the view's viewport. A batch of an opaque texture whose quads are
// all fully opaque is drawn with blending off, and a batch whose vertex
// colours are all opaque white with its program's white vertex form when
// it has one, and a batch whose quads put every pixel on a texel's centre
// samples the nearest texel instead of filtering linearly (same pixels,
// less work each time). A
// frame is drawn only when the director's view is a back end (GLView) and
// a GL context is current; without one every
// call here returns at once and touches no GL, so node walks run without
// any back end. The director's frame hooks call beginFrame() and
// endFrame(); GLView installs them. Main thread only.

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
    unsigned quads = 0;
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

  static Renderer& instance();

  // Whether GL may be called (a context is current).
  static bool isActive();

  // The director's frame hooks: bind the back end's target, set the
  // viewport and the design projection, clear; flush and present. Both do
  // nothing unless the director's view is a GLView and GL is active.
  void beginFrame();
  void endFrame();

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
  void uploadVertices();
  void drawBatches();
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
  std::vector<Vertex> vertices_;  // the quads' corners in batch order
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned buffersGeneration_ = 0;  // the GLContext generation of both buffers
  PixelGrid grid_;
};

}  // namespace engine
