#pragma once
// An RGBA picture in straight (not premultiplied) alpha, with the few
// anti-aliased shapes the asset drawings need. Shapes are drawn "over" what
// is there; every coverage is computed from the pixel centre, so the same
// calls always give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  static constexpr Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), alpha};
  }
  Color scaled(float factor) const;
  Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  Color mixed(Color other, float t) const;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Color at(int x, int y) const;
  void set(int x, int y, Color color);
  // Composites the colour over the pixel with the extra coverage 0-1.
  void blend(int x, int y, Color color, float coverage = 1.0f);

  // Vertical gradient from top to bottom colour.
  void gradientRect(int x, int y, int w, int h, Color top, Color bottom);
  void roundRect(float x, float y, float w, float h, float radius, Color color);
  // The outline of a rounded rectangle, `thickness` wide inside its edge.
  void roundFrame(float x, float y, float w, float h, float radius, float thickness, Color color);
  void circle(float cx, float cy, float radius, Color color);
  void ring(float cx, float cy, float radius, float thickness, Color color);
  // A segment with round ends.
  void line(float x0, float y0, float x1, float y1, float thickness, Color color);
  void polygon(const std::vector<std::pair<float, float>>& points, Color color);
  // A soft spot: full colour at the centre fading to nothing at the radius.
  void glow(float cx, float cy, float radius, Color color);

  // Copies the source over this picture at (x, y), compositing.
  void draw(const Canvas& source, int x, int y);
  Canvas crop(int x, int y, int w, int h) const;
  // Quarter turns clockwise (1, 2 or 3).
  Canvas turned(int quarters) const;
  // Scaled to a size, each pixel taken from the nearest source pixel.
  Canvas resized(int w, int h) const;
  // Stretched to a size keeping its corners (corner pixels wide) unscaled.
  Canvas nineSliced(int w, int h, int corner) const;
  // RGB multiplied by the factor, alpha kept.
  Canvas darkened(float factor) const;

  // Writes an RGBA PNG (or grey plus alpha when `grey`); false when the
  // file cannot be written.
  bool writePng(const std::string& path, bool grey = false) const;

 private:
  // Covers the pixels of the box with coverage from the signed distance
  // (negative inside) of each pixel centre.
  template <typename Distance>
  void shape(float x0, float y0, float x1, float y1, Color color, const Distance& distance);

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace assetgen
