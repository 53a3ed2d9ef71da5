#pragma once
// A picture in memory: width x height pixels of RGBA8888, rows top first.
// Decodes PNG and JPEG (chosen by the data's signature, not the file name)
// and encodes PNG or JPEG (chosen by the file name's extension).
//
// Decoded pixels carry straight (non-premultiplied) alpha. Textures want
// premultiplied colours, so the texture calls premultiplyAlpha() on its copy;
// an image that says it is premultiplied (a framebuffer read back, for one)
// is un-premultiplied while it is written, so files always hold straight
// alpha.
//
//   engine::Image image;
//   if (!image.loadFromFile("tiles/east.png")) return;   // logged
//   image.premultiplyAlpha();
//   image.saveToFile("/tmp/copy.jpg");
//
// An Image owns its pixels and is a plain value: copy and move freely.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
 public:
  // One pixel, 8 bits a channel.
  struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
  };

  // An empty image (0 x 0).
  Image() = default;

  // An image of the given size, transparent black, or filled with one
  // colour. Sizes below 1 give an empty image.
  Image(int width, int height) : Image(width, height, Color{0, 0, 0, 0}) {}
  Image(int width, int height, Color fill, bool premultiplied = false);

  // Takes over rows of RGBA bytes (width * height * 4 of them, top row
  // first). Throws std::invalid_argument when the count does not match.
  Image(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied);

  // Reads and decodes a PNG or JPEG file. On failure (missing file, unknown
  // or corrupt data, a side above 16384 pixels) logs one line, answers
  // false and leaves the image empty.
  [[nodiscard]] bool loadFromFile(const std::string& path);

  // Decodes a PNG or JPEG held in memory; the caller keeps the bytes. As
  // loadFromFile on failure.
  [[nodiscard]] bool loadFromMemory(const void* data, std::size_t size);

  // Writes the image to a ".png" or ".jpg"/".jpeg" file (case ignored),
  // with straight alpha; JPEG drops alpha and uses the given quality
  // (1-100). False, with one log line, for an empty image, another
  // extension or a write error.
  bool saveToFile(const std::string& path, int jpegQuality = 90) const;

  // Multiplies each colour by its alpha (rounded), once; nothing when the
  // image is premultiplied already.
  void premultiplyAlpha();

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool premultiplied() const { return premultiplied_; }

  // The RGBA bytes, rows top first, 4 bytes a pixel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // The pixel at column x, row y (row 0 at the top); no bounds check.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  // Turns the rows upside down (GL reads framebuffers bottom row first).
  void flipVertically();

 private:
  void reset();
  // Decodes into this (empty) image; on failure says why in error.
  bool decode(const std::uint8_t* bytes, std::size_t size, std::string& error);
  // A copy with straight alpha, for the encoders.
  std::vector<std::uint8_t> straightPixels() const;

  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = false;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
