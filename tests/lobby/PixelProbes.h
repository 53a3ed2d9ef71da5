#pragma once
// What the drawn-screen suites look for in a read-back frame: a pixel near
// a colour, and a bright white (text) pixel somewhere in a rectangle.

#include "platform/engine/media/Image.h"

#include <cstdlib>

namespace pixel_probes {

inline bool Near(const engine::Image::Color& c, int r, int g, int b) {
  return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16;
}

inline bool WhiteIn(const engine::Image& image, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const engine::Image::Color c = image.pixel(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) return true;
    }
  }
  return false;
}

}  // namespace pixel_probes
