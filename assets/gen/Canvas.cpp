/*
 * Draws antialiased shapes into a grid of RGBA pixels with straight alpha, and derives changed
 * pictures from it. Each outlined shape supplies a signed distance, negative inside; shape() turns
 * it into coverage per pixel and blend() mixes the colour in. Pixels outside the grid are dropped
 * on writing and read as transparent, so callers may draw over the edges. The operations that cut,
 * turn, scale or darken return a new canvas and leave this one as it was.
 */
#include "assets/gen/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Rounds to the nearest whole number before clamping, so 127.5 becomes 128, -3 becomes 0 and 300
// becomes 255.
std::uint8_t clampByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Projects the point onto the line and clamps t to 0..1, so beyond an end the distance is measured
// to that end point. A segment of length zero is treated as a point, which avoids dividing by
// zero.
float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Negative inside, 0 on the edge. For a 10 by 10 box at the origin with radius 2, the centre gives
// qx = qy = -3 and so -3 - 2 = -5; the point (12, 5) gives qx = 4 and so 4 - 2 = 2. The radius is
// cut to half the shorter side, beyond which the corners would overlap.
float roundRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
  radius = std::min({radius, w / 2, h / 2});
  const float qx = std::abs(px - (x + w / 2)) - (w / 2 - radius);
  const float qy = std::abs(py - (y + h / 2)) - (h / 2 - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

// Alpha is kept; a factor above 1 brightens until a channel reaches 255.
Color Color::scaled(float factor) const {
  return {clampByte(r * factor), clampByte(g * factor), clampByte(b * factor), a};
}

// Linear in all four channels, alpha included: t = 0 gives this colour, t = 1 the other.
Color Color::mixed(Color other, float t) const {
  return {clampByte(r + (other.r - r) * t), clampByte(g + (other.g - g) * t), clampByte(b + (other.b - b) * t),
          clampByte(a + (other.a - a) * t)};
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Color Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Replaces the pixel with its alpha, without mixing; use blend() to draw over what is there.
void Canvas::set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

// Source-over mixing for straight alpha. The sum is divided by the resulting alpha so that a
// transparent background does not darken the colour: opaque white at coverage 0.5 over an empty
// pixel stays 255 in each channel and gets alpha 128.
void Canvas::blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  Color& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float sa = color.a / 255.0f * std::min(coverage, 1.0f);
  const float da = dst.a / 255.0f;
  const float oa = sa + da * (1 - sa);
  if (oa <= 0) {
    dst = {0, 0, 0, 0};
    return;
  }
  const auto channel = [&](std::uint8_t s, std::uint8_t d) { return clampByte((s * sa + d * da * (1 - sa)) / oa); };
  dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), clampByte(oa * 255)};
}

void Canvas::gradientRect(int x, int y, int w, int h, Color top, Color bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the top
    // colour.
    const Color row = top.mixed(bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
    for (int i = 0; i < w; ++i) blend(x + i, y + j, row);
  }
}

// The box given bounds the shape; it is widened by a pixel for the soft edge and clipped to the
// canvas.
template <typename Distance>
void Canvas::shape(float x0, float y0, float x1, float y1, Color color, const Distance& distance) {
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
  for (int j = top; j < bottom; ++j)
    for (int i = left; i < right; ++i) {
      // Measured at the pixel's centre: a distance of -0.5 or less covers it fully, 0 half, and
      // 0.5 or more not at all. The edge is thus about one pixel soft.
      const float coverage = std::clamp(0.5f - distance(i + 0.5f, j + 0.5f), 0.0f, 1.0f);
      blend(i, j, color, coverage);
    }
}

void Canvas::roundRect(float x, float y, float w, float h, float radius, Color color) {
  shape(x, y, x + w, y + h, color, [=](float px, float py) { return roundRectDistance(px, py, x, y, w, h, radius); });
}

void Canvas::roundFrame(float x, float y, float w, float h, float radius, float thickness, Color color) {
  shape(x, y, x + w, y + h, color, [=](float px, float py) {
    const float d = roundRectDistance(px, py, x, y, w, h, radius);
    // Keeps a band that lies inward from the outline. With thickness 3, d = -1 gives max(-1, -2) =
    // -1, inside the band; d = -4 gives max(-4, 1) = 1, in the hole.
    return std::max(d, -d - thickness);
  });
}

void Canvas::circle(float cx, float cy, float radius, Color color) {
  shape(cx - radius, cy - radius, cx + radius, cy + radius, color,
        [=](float px, float py) { return std::hypot(px - cx, py - cy) - radius; });
}

// The radius is the outer edge; the thickness is taken inwards, as in roundFrame().
void Canvas::ring(float cx, float cy, float radius, float thickness, Color color) {
  shape(cx - radius, cy - radius, cx + radius, cy + radius, color, [=](float px, float py) {
    const float d = std::hypot(px - cx, py - cy) - radius;
    return std::max(d, -d - thickness);
  });
}

// The ends are round and reach half the thickness beyond the two points, so the box is widened by
// the same amount.
void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Color color) {
  const float r = thickness / 2;
  shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, color,
        [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - r; });
}

void Canvas::polygon(const std::vector<std::pair<float, float>>& points, Color color) {
  if (points.size() < 3) return;
  float x0 = points[0].first, x1 = x0, y0 = points[0].second, y1 = y0;
  for (const auto& [px, py] : points) {
    x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
  }
  shape(x0, y0, x1, y1, color, [&](float px, float py) {
    bool inside = false;
    float nearest = 1e9f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [ax, ay] = points[i];
      const auto [bx, by] = points[j];
      // Even-odd test: each edge crossed to the right of the point flips the state, so areas
      // overlapped twice stay empty. The first condition is false for level edges, which keeps the
      // division from meeting by == ay.
      if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax) inside = !inside;
      nearest = std::min(nearest, segmentDistance(px, py, ax, ay, bx, by));
    }
    return inside ? -nearest : nearest;
  });
}

void Canvas::glow(float cx, float cy, float radius, Color color) {
  for (int j = std::max(0, static_cast<int>(cy - radius)); j < std::min(height_, static_cast<int>(cy + radius) + 1);
       ++j)
    for (int i = std::max(0, static_cast<int>(cx - radius)); i < std::min(width_, static_cast<int>(cx + radius) + 1);
         ++i) {
      // Squaring makes the light fall off quickly: full at the centre, a quarter at half the
      // radius, nothing at the rim.
      const float t = 1 - std::hypot(i + 0.5f - cx, j + 0.5f - cy) / radius;
      if (t > 0) blend(i, j, color, t * t);
    }
}

// Blends over what is there, so transparent source pixels leave the target unchanged.
void Canvas::draw(const Canvas& source, int x, int y) {
  for (int j = 0; j < source.height_; ++j)
    for (int i = 0; i < source.width_; ++i) {
      const Color c = source.pixels_[static_cast<std::size_t>(j) * source.width_ + i];
      if (c.a) blend(x + i, y + j, c);
    }
}

// Parts of the rectangle beyond this canvas come out transparent.
Canvas Canvas::crop(int x, int y, int w, int h) const {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, at(x + i, y + j));
  return out;
}

// Quarter turns clockwise, with y pointing down: for one turn the top left pixel goes to the top
// right. Negative counts work too, -1 becoming 3. Odd turns swap width and height.
Canvas Canvas::turned(int quarters) const {
  quarters = ((quarters % 4) + 4) % 4;
  if (quarters == 0) return *this;
  const bool swap = quarters % 2 == 1;
  Canvas out(swap ? height_ : width_, swap ? width_ : height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color c = pixels_[static_cast<std::size_t>(y) * width_ + x];
      if (quarters == 1)
        out.set(height_ - 1 - y, x, c);
      else if (quarters == 2)
        out.set(width_ - 1 - x, height_ - 1 - y, c);
      else
        out.set(y, width_ - 1 - x, c);
    }
  return out;
}

// Takes the nearest lower source pixel without smoothing. Multiplying before dividing keeps the
// fraction: from 4 wide to 8, column 7 reads 7 * 4 / 8 = 3.
Canvas Canvas::resized(int w, int h) const {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y, at(x * width_ / std::max(w, 1), y * height_ / std::max(h, 1)));
  return out;
}

Canvas Canvas::nineSliced(int w, int h, int corner) const {
  // Limits the corner so that two of them fit in both the source and the result.
  corner = std::min({corner, w / 2, h / 2, width_ / 2, height_ / 2});
  // The source coordinate of an output coordinate along one axis.
  const auto source = [corner](int v, int out, int in) {
    if (v < corner) return v;
    if (v >= out - corner) return in - (out - v);
    const int middle = std::max(1, out - 2 * corner);
    // Corners are copied one to one and the middle is stretched. From 32 to 100 wide with corner
    // 8, column 50 reads 8 + 42 * 16 / 84 = 16, and column 95 reads 32 - 5 = 27.
    return corner + (v - corner) * std::max(1, in - 2 * corner) / middle;
  };
  Canvas result(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) result.set(x, y, at(source(x, w, width_), source(y, h, height_)));
  return result;
}

Canvas Canvas::darkened(float factor) const {
  Canvas out = *this;
  for (Color& c : out.pixels_) c = c.scaled(factor);
  return out;
}

// Grey output stores brightness and alpha, two bytes a pixel instead of four. False means libpng
// could not write the file.
bool Canvas::writePng(const std::string& path, bool grey) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = grey ? PNG_FORMAT_GA : PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * (grey ? 2 : 4));
  for (const Color& c : pixels_) {
    if (grey) {
      // The weights add up to 1, so white stays 255.
      bytes.push_back(clampByte(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
    } else {
      bytes.push_back(c.r);
      bytes.push_back(c.g);
      bytes.push_back(c.b);
    }
    bytes.push_back(c.a);
  }
  // A row stride of 0 tells libpng that the rows follow each other without padding, as they were
  // pushed above.
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace assetgen
