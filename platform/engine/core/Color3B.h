#pragma once
// A colour of three bytes, red, green and blue (a node's tint).
//
//   node->setColor(engine::Color3B(255, 0, 0));

#include <cstdint>

namespace engine {

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}

  constexpr bool operator==(const Color3B& o) const {
    return r == o.r && g == o.g && b == o.b;
  }
};

}  // namespace engine
