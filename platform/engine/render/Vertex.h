#pragma once
// One vertex of the engine's drawing, 20 bytes: position (2 floats at
// offset 0), colour (4 bytes, read as normalised, at offset 8) and texture
// coordinate (2 floats at offset 12). Sprites, labels, particles and the
// draw node all hand their geometry to GL in this layout.
//
//   engine::Vertex corner{10, 20, 255, 255, 255, 255, 0, 1};
//
// Colours of textured quads are premultiplied by their alpha; the draw
// node's colours are straight (its shader premultiplies them).

#include <cstddef>
#include <cstdint>

namespace engine {

struct Vertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, r) == 8 && offsetof(Vertex, u) == 12);

// Four corners of a textured rectangle: bottom-left, bottom-right, top-left,
// top-right.
struct Quad {
  Vertex bl, br, tl, tr;
};

}  // namespace engine
