/*
 * Moves pictures between encoded PNG or JPEG data and one tightly packed RGBA buffer. Both load
 * methods empty the image and pass the bytes to decode(), which picks a codec by signature and
 * stores the result only once it has succeeded. saveToFile() goes the other way, through a
 * straight-alpha copy. The premultiplied flag travels with the pixels and decides whether a
 * conversion is due, so code that changes the alpha form must change the flag too.
 */
#include "platform/engine/media/Image.h"

#include "platform/engine/core/Log.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;

bool hasPngSignature(const std::uint8_t* data, std::size_t size) {
  // The size test comes first so that a short buffer is never read past its end.
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool hasJpegSignature(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Larger pictures are refused before anything is allocated: no texture
// takes them, and a damaged or hostile header may claim any size.
constexpr std::uint32_t kLargestSide = 16384;

// Keeps both sides within int and a decoded buffer within 16384 * 16384 * 4 bytes, which is 1 GiB.
// The decoders call it after reading the header and before sizing the pixels.
bool fitsLimits(std::uint32_t width, std::uint32_t height, std::string& error) {
  if (width <= kLargestSide && height <= kLargestSide) return true;
  error = "too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
  return false;
}

std::size_t byteCount(std::uint32_t width, std::uint32_t height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

// Uses libpng's simplified interface: the begin call reads the header into image, and the finish
// call decodes the rows into our buffer. The version field must be set before either.
bool decodePng(const std::uint8_t* data, std::size_t size, int& width, int& height,
               std::vector<std::uint8_t>& pixels, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = std::string("PNG: ") + image.message;
    return false;
  }
  if (!fitsLimits(image.width, image.height, error)) {
    // A successful begin leaves libpng state attached to image, and no finish call will release it
    // on this path.
    png_image_free(&image);
    return false;
  }
  // Set between begin and finish, this makes libpng convert every kind of PNG to four 8-bit
  // channels, with alpha 255 where the file has none.
  image.format = PNG_FORMAT_RGBA;
  pixels.resize(byteCount(image.width, image.height));
  // A row stride of 0 means rows packed without gaps, top row first, which matches byteCount().
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the decoder's or encoder's frame.
struct JpegErrors {
  // Must stay the first member: libjpeg knows only the address of manager, and jpegFail casts that
  // back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  // The text is copied out before the jump, because the code that lands there destroys the codec
  // object.
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Replaces libjpeg's printing to stderr. Warnings do not stop the work, so data with recoverable
// damage still gives a picture.
void jpegWarning(j_common_ptr, int) {}

// Everything that must survive the jump back lives outside this frame:
// the pixels in the caller, the codec state before setjmp and not changed
// after it except through libjpeg.
bool decodeJpeg(const std::uint8_t* data, std::size_t size, int& width, int& height,
                std::vector<std::uint8_t>& pixels, std::string& error) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  // The handlers go in before the codec is created, since creation itself can fail and report
  // through them.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFail;
  errors.manager.emit_message = jpegWarning;
  // Yields 0 on the direct call and 1 when jpegFail jumps back. The struct was zeroed at its
  // definition, so destroying it works even if creation never finished.
  if (setjmp(errors.jump)) {
    error = std::string("JPEG: ") + errors.message;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (!fitsLimits(info.image_width, info.image_height, error)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Has to follow the header read, which sets a default output format, and precede the start call,
  // which fixes it. libjpeg-turbo fills the alpha byte with 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  pixels.resize(byteCount(info.output_width, info.output_height));
  while (info.output_scanline < info.output_height) {
    // libjpeg advances output_scanline with each row read, so the row pointer is computed anew
    // from it each time round.
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool encodeJpeg(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& rgba,
                int quality) {
  jpeg_compress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFail;
  errors.manager.emit_message = jpegWarning;
  // Errors from any later libjpeg call, including failed writes to the file, arrive here. The file
  // stays open, as it belongs to the caller.
  if (setjmp(errors.jump)) {
    Log::print("JPEG: %s", errors.message);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = kChannels;
  info.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the input colour space, so that is set first; the quality comes after,
  // or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  // Out-of-range qualities are pulled in: 0 becomes 1 and 150 becomes 100.
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but compression only reads it.
    JSAMPROW row = const_cast<std::uint8_t*>(rgba.data()) + stride * info.next_scanline;
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Writes out what libjpeg still buffers, so it must come before the destroy call.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// "a/East.PNG" gives "png". A dot in a directory name does not count, so "set.v2/east" gives an
// empty string.
std::string lowerExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Closes the file when the owning pointer goes out of scope still holding it; saveToFile()
// normally releases it first to see the result of fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Image::Image(int width, int height, Color fill, bool premultiplied) : premultiplied_(premultiplied) {
  // The members keep their defaults of 0 x 0 without pixels.
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
  for (std::size_t i = 0; i < pixels_.size(); i += kChannels) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), premultiplied_(premultiplied),
      pixels_(std::move(rgba)) {
  // Negative sides have already become 0, so they ask for an empty vector; any bytes given with
  // them throw.
  if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * kChannels)
    throw std::invalid_argument("Image: pixel count does not match the size");
  // A size such as 0 x 5 is stored as 0 x 0, so that the sizes and empty() agree.
  if (pixels_.empty()) width_ = height_ = 0;
}

void Image::reset() {
  width_ = height_ = 0;
  premultiplied_ = false;
  pixels_.clear();
}

bool Image::loadFromFile(const std::string& path) {
  // Emptied before the file is even opened, so no failure can leave the previous picture behind.
  reset();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::print("image: cannot open \"%s\"", path.c_str());
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  std::string error;
  if (decode(bytes.data(), bytes.size(), error)) return true;
  Log::print("image: \"%s\": %s", path.c_str(), error.c_str());
  return false;
}

bool Image::loadFromMemory(const void* data, std::size_t size) {
  reset();
  std::string error;
  if (decode(static_cast<const std::uint8_t*>(data), size, error)) return true;
  Log::print("image: %s", error.c_str());
  return false;
}

// Works on locals and touches the members only at the end. It leaves premultiplied_ alone and
// relies on the callers' reset() to have cleared it.
bool Image::decode(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool decoded = false;
  if (bytes != nullptr && hasPngSignature(bytes, size)) {
    decoded = decodePng(bytes, size, width, height, pixels, error);
  } else if (bytes != nullptr && hasJpegSignature(bytes, size)) {
    decoded = decodeJpeg(bytes, size, width, height, pixels, error);
  } else {
    error = "neither PNG nor JPEG data (" + std::to_string(size) + " bytes)";
  }
  if (!decoded) return false;
  if (width < 1 || height < 1) {
    error = "no pixels";
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  return true;
}

// Divides the alpha back out with rounding. Precision lost earlier does not return: 200 at alpha
// 128 was stored as 100 and comes back as (25500 + 64) / 128 = 199. A colour above its alpha would
// exceed a byte, so it is capped at 255, and clear pixels become black because there is nothing to
// divide by.
std::vector<std::uint8_t> Image::straightPixels() const {
  std::vector<std::uint8_t> straight = pixels_;
  if (!premultiplied_) return straight;
  for (std::size_t i = 0; i < straight.size(); i += kChannels) {
    const unsigned alpha = straight[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      straight[i + c] = alpha == 0 ? 0
                                   : static_cast<std::uint8_t>(std::min(
                                         255u, (straight[i + c] * 255u + alpha / 2) / alpha));
    }
  }
  return straight;
}

bool Image::saveToFile(const std::string& path, int jpegQuality) const {
  if (empty()) {
    Log::print("image: nothing to write to \"%s\"", path.c_str());
    return false;
  }
  // The extension is settled before anything is opened, so a refused name leaves an existing file
  // untouched.
  const std::string extension = lowerExtension(path);
  const bool png = extension == "png";
  if (!png && extension != "jpg" && extension != "jpeg") {
    Log::print("image: \"%s\" is neither .png nor .jpg", path.c_str());
    return false;
  }
  const std::vector<std::uint8_t> straight = straightPixels();
  bool written = false;
  if (png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    written = png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr) != 0;
    if (!written) Log::print("PNG: %s", image.message);
  } else {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (file) {
      // Alpha is dropped rather than blended, so a half-transparent pixel appears in the JPEG at
      // its full straight colour.
      written = encodeJpeg(file.get(), width_, height_, straight, jpegQuality);
      // A full disk may show only when the last buffer is flushed.
      written = std::fclose(file.release()) == 0 && written;
    }
  }
  if (!written) Log::print("image: cannot write \"%s\"", path.c_str());
  return written;
}

void Image::premultiplyAlpha() {
  if (premultiplied_) return;
  // Each channel becomes round(value * alpha / 255) by a multiply and two
  // shifts: the same as (value * alpha + 127) / 255 for every byte pair,
  // and no division on the way. Opaque and clear pixels, most of a text's
  // or a picture's, take a shortcut.
  std::uint8_t* const end = pixels_.data() + pixels_.size();
  for (std::uint8_t* p = pixels_.data(); p != end; p += kChannels) {
    const unsigned alpha = p[3];
    if (alpha == 255) continue;
    if (alpha == 0) {
      p[0] = p[1] = p[2] = 0;
      continue;
    }
    for (std::size_t c = 0; c < 3; ++c) {
      // For 200 at alpha 128 this is 25728; adding its own upper byte, 100, gives 25828, and the
      // final shift yields 100.
      const unsigned scaled = p[c] * alpha + 128;
      p[c] = static_cast<std::uint8_t>((scaled + (scaled >> 8)) >> 8);
    }
  }
  // Without the flag a second call would darken the colours again.
  premultiplied_ = true;
}

Image::Color Image::pixel(int x, int y) const {
  // Pixel (3, 2) of an image 10 wide starts at byte (2 * 10 + 3) * 4 = 92. The cast widens the
  // product before it is formed.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
  return {p[0], p[1], p[2], p[3]};
}

// Stores the bytes as given, so the colour must already be in the image's own alpha form.
void Image::setPixel(int x, int y, Color color) {
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

void Image::flipVertically() {
  const std::size_t stride = static_cast<std::size_t>(width_) * kChannels;
  // Swaps from both ends inwards, so the middle row of an odd height stays put: 5 rows swap 0 with
  // 4 and 1 with 3. For an empty image bottom starts at -1 and nothing runs.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels_.begin() + top * stride, pixels_.begin() + (top + 1) * stride,
                     pixels_.begin() + bottom * stride);
}

}  // namespace engine
