#pragma once
// A node that draws vector shapes: filled dots, thick segments with round
// ends, and polygons with a fill and a border. Every shape is kept as
// triangles in the node's vertex list (the 20-byte Vertex, colours
// straight) and drawn each frame, with the ProgramCache's draw-node program
// from one vertex buffer of the node's own, until clear().
//
//   engine::DrawNode* pen = engine::create<engine::DrawNode>();
//   pen->drawDot({50, 50}, 10, {1, 0, 0, 1});
//   pen->drawSegment({0, 0}, {100, 0}, 2, {0, 0, 1, 0.5f});
//   const engine::Vec2 box[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
//   pen->drawPolygon(box, 4, {1, 1, 1, 1}, 1, {0, 0, 0, 1});
//
// Points are in the node's own space. Dots and round ends are quads whose
// texture coordinates run from -1 to 1; the shader keeps the disc inside.
// init() runs the steps initBlend(), initProgram() and initBuffer(), which a
// subclass's init may call itself. The vertex buffer is made at the first
// draw with a GL context (and again in a new context); without one nothing
// touches GL. Main thread only.

#include "platform/engine/render/BlendFunc.h"
#include "platform/engine/render/Color4F.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/render/Vertex.h"

#include <memory>
#include <vector>

namespace engine {

class GLProgram;

class DrawNode : public Node {
 public:
  ~DrawNode() override;

  // initBlend(), initProgram(), initBuffer(), anchor at the centre; true.
  [[nodiscard]] bool init() override;

  // The steps of init(): the blend pair (ONE, ONE_MINUS_SRC_ALPHA); the
  // draw-node program (taken at draw time when no context is current now);
  // a vertex buffer with the current vertex list and the three attributes
  // (made at once with a context, else at the first draw) and the dirty
  // mark.
  void initBlend();
  void initProgram();
  void initBuffer();

  // A filled disc.
  void drawDot(const Vec2& center, float radius, const Color4F& color);
  // A segment radius thick on each side, with round ends.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A filled polygon (convex, or a fan from its first point) with a border
  // of segments borderWidth thick on each side of the edges (none for a
  // width of 0 or a transparent colour). The fill needs 3 points or more;
  // 2 points draw the border segment only; fewer draw nothing.
  void drawPolygon(const Vec2* points, std::size_t count, const Color4F& fill, float borderWidth,
                   const Color4F& border);
  // Forgets every shape.
  void clear();

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  // The triangles drawn (three vertices each).
  const std::vector<Vertex>& getVertices() const { return vertices_; }
  bool isDirty() const { return dirty_; }

  void draw() override;

 private:
  void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void addQuad(const Vertex& bl, const Vertex& br, const Vertex& tl, const Vertex& tr);
  void releaseBuffer();
  bool ensureBuffer();

  std::vector<Vertex> vertices_;
  BlendFunc blend_;
  std::shared_ptr<GLProgram> program_;
  unsigned buffer_ = 0;
  unsigned generation_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
