#pragma once
// A colour of four floats from 0 to 1, straight alpha (the draw node's
// colours).
//
//   drawNode->drawDot({10, 10}, 4, engine::Color4F(1, 0, 0, 0.5f));

namespace engine {

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace engine
