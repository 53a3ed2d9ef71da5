#pragma once
// Draws one quad straight in clip space (identity matrix) with a program
// of the engine, from vertices in the draw node's 20-byte layout, so that
// the tests see what a program really puts into the framebuffer.

#include "platform/engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

namespace engine::test {

struct QuadVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};
static_assert(sizeof(QuadVertex) == 20);

// Corners bottom-left, bottom-right, top-left, top-right, drawn as a strip.
inline void drawQuad(GLProgram& program, const QuadVertex (&corners)[4]) {
  static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  program.use();
  program.setUniformMatrix4(GLProgram::kUniformMVPMatrix, identity);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto* base = reinterpret_cast<const std::uint8_t*>(corners);
  glEnableVertexAttribArray(GLProgram::kPositionIndex);
  glEnableVertexAttribArray(GLProgram::kColorIndex);
  glEnableVertexAttribArray(GLProgram::kTexCoordIndex);
  glVertexAttribPointer(GLProgram::kPositionIndex, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        base + offsetof(QuadVertex, x));
  glVertexAttribPointer(GLProgram::kColorIndex, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        base + offsetof(QuadVertex, r));
  glVertexAttribPointer(GLProgram::kTexCoordIndex, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        base + offsetof(QuadVertex, u));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// A quad over the whole surface in one colour, texture coordinates from
// (u0, v0) at the bottom-left to (u1, v1) at the top-right.
inline void drawFullQuad(GLProgram& program, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                         float u0, float v0, float u1, float v1) {
  const QuadVertex corners[4] = {{-1, -1, r, g, b, a, u0, v0},
                                 {1, -1, r, g, b, a, u1, v0},
                                 {-1, 1, r, g, b, a, u0, v1},
                                 {1, 1, r, g, b, a, u1, v1}};
  drawQuad(program, corners);
}

}  // namespace engine::test
