/*
 * Checks pictures on their way between memory, PNG and JPEG files, and the arithmetic of
 * premultiplied alpha. Round trips save a small known picture and load it again, while the failure
 * tests damage real encoded bytes and expect an empty image and a logged reason. Files go to
 * scratch paths and are written by the test that reads them, so the tests do not depend on one
 * another.
 */
#include "platform/engine/media/Image.h"

#include "tests/platform/engine/media/MediaTestFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// GoogleTest finds this by the namespace of the colour type, so it must stay outside the unnamed
// namespace. The casts make the channels print as numbers instead of characters.
void PrintTo(const Image::Color& c, std::ostream* os) {
  *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

namespace {

using test::readBytes;
using test::scratchPath;
using test::writeBytes;
using Color = Image::Color;

// A 3 x 2 picture whose every pixel differs, alpha included.
Image samplePicture() {
  Image image(3, 2);
  image.setPixel(0, 0, {255, 0, 0, 255});
  image.setPixel(1, 0, {0, 255, 0, 128});
  // Blue under zero alpha: a codec that cleared invisible pixels would fail the exact comparison.
  image.setPixel(2, 0, {0, 0, 255, 0});
  image.setPixel(0, 1, {10, 20, 30, 40});
  image.setPixel(1, 1, {200, 100, 50, 255});
  image.setPixel(2, 1, {1, 2, 3, 4});
  return image;
}

TEST(ImageTest, PngKeepsEveryPixelAndAlpha) {
  const Image original = samplePicture();
  const std::string path = scratchPath("sample.png");
  ASSERT_TRUE(original.saveToFile(path));

  Image loaded;
  ASSERT_TRUE(loaded.loadFromFile(path));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_EQ(loaded.height(), 2);
  // PNG stores straight alpha, so a loaded picture starts out as not premultiplied.
  EXPECT_FALSE(loaded.premultiplied());
  EXPECT_EQ(loaded.pixels(), original.pixels());
}

TEST(ImageTest, JpegKeepsColoursClosely) {
  const Image original(16, 8, {200, 40, 90, 255});
  // The upper-case ending also checks that the format is chosen without regard to case.
  const std::string path = scratchPath("flat.JPEG");
  ASSERT_TRUE(original.saveToFile(path, 95));

  Image loaded;
  ASSERT_TRUE(loaded.loadFromFile(path));
  ASSERT_EQ(loaded.width(), 16);
  ASSERT_EQ(loaded.height(), 8);
  const Color c = loaded.pixel(7, 3);
  // JPEG loses some precision even on a flat colour, hence the margin of 3. It stores no alpha, so
  // the result is opaque.
  EXPECT_NEAR(c.r, 200, 3);
  EXPECT_NEAR(c.g, 40, 3);
  EXPECT_NEAR(c.b, 90, 3);
  EXPECT_EQ(c.a, 255);
}

TEST(ImageTest, DecoderFollowsTheDataNotTheName) {
  const std::string png = scratchPath("really_png.jpg");
  ASSERT_TRUE(samplePicture().saveToFile(scratchPath("source.png")));
  writeBytes(png, readBytes(scratchPath("source.png")));
  Image loaded;
  ASSERT_TRUE(loaded.loadFromFile(png));
  EXPECT_EQ(loaded.pixels(), samplePicture().pixels());
}

TEST(ImageTest, GreyPngBecomesOpaqueRgba) {
  const unsigned char grey[] = {0, 128, 255, 7};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 2;
  image.format = PNG_FORMAT_GRAY;
  const std::string path = scratchPath("grey.png");
  // Written with libpng directly, because the image class saves colour pictures. The zero before
  // the data asks for no conversion to 8 bits, and the one after it lets libpng work out the row
  // length.
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, grey, 0, nullptr));

  Image loaded;
  ASSERT_TRUE(loaded.loadFromFile(path));
  EXPECT_EQ(loaded.pixel(1, 0), (Color{128, 128, 128, 255}));
  EXPECT_EQ(loaded.pixel(1, 1), (Color{7, 7, 7, 255}));
}

TEST(ImageTest, PremultiplyScalesColoursByAlphaOnce) {
  const struct {
    Color straight;
    Color premultiplied;
  } cases[] = {
      {{255, 255, 255, 255}, {255, 255, 255, 255}},
      {{255, 128, 0, 128}, {128, 64, 0, 128}},
      {{200, 100, 50, 0}, {0, 0, 0, 0}},
      {{10, 20, 30, 51}, {2, 4, 6, 51}},
  };
  for (const auto& c : cases) {
    Image image(1, 1, c.straight);
    image.premultiplyAlpha();
    // The second call must do nothing: scaling again would turn 128 into 64 instead of keeping it.
    image.premultiplyAlpha();
    EXPECT_TRUE(image.premultiplied());
    EXPECT_EQ(image.pixel(0, 0), c.premultiplied);
  }
}

TEST(ImageTest, PremultiplyingRoundsEveryValueAndAlphaToTheNearest) {
  // One pixel per value (column) and alpha (row).
  std::vector<std::uint8_t> rgba;
  // Covers the 65536 pairs of value and alpha. Green carries the reversed value, so a mix-up
  // between channels shows as well.
  for (unsigned alpha = 0; alpha < 256; ++alpha)
    for (unsigned value = 0; value < 256; ++value)
      rgba.insert(rgba.end(), {std::uint8_t(value), std::uint8_t(255 - value), std::uint8_t(value), std::uint8_t(alpha)});
  Image image(256, 256, std::move(rgba), false);
  image.premultiplyAlpha();
  const auto nearest = [](unsigned value, unsigned alpha) {
    // An exact half cannot occur because 255 is odd, so the nearest value is always unique: 1 *
    // 127 / 255 rounds to 0 and 1 * 128 / 255 to 1.
    return static_cast<std::uint8_t>(std::lround(value * alpha / 255.0));
  };
  int wrong = 0;
  for (int alpha = 0; alpha < 256; ++alpha)
    for (int value = 0; value < 256; ++value) {
      const Color expected{nearest(value, alpha), nearest(255 - value, alpha), nearest(value, alpha), std::uint8_t(alpha)};
      // Counted rather than checked one by one, so a systematic error gives one failure and not
      // thousands.
      if (image.pixel(value, alpha) != expected) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ImageTest, PremultipliedImagesAreWrittenWithStraightAlpha) {
  // The last argument marks the pixels as already premultiplied.
  Image image(2, 1, Color{}, true);
  image.setPixel(0, 0, {64, 32, 0, 128});
  image.setPixel(1, 0, {0, 0, 0, 0});
  const std::string path = scratchPath("premultiplied.png");
  ASSERT_TRUE(image.saveToFile(path));

  Image loaded;
  ASSERT_TRUE(loaded.loadFromFile(path));
  // Saving divides by alpha: 64 * 255 / 128 = 127.5 is stored as 128, and 32 * 255 / 128 = 63.75
  // as 64. A pixel with zero alpha has nothing to divide by and stays black.
  EXPECT_EQ(loaded.pixel(0, 0), (Color{128, 64, 0, 128}));
  EXPECT_EQ(loaded.pixel(1, 0), (Color{0, 0, 0, 0}));
  // The image in memory stays as it was.
  EXPECT_EQ(image.pixel(0, 0), (Color{64, 32, 0, 128}));
}

TEST(ImageTest, BadDataFailsAndLeavesTheImageEmpty) {
  ASSERT_TRUE(samplePicture().saveToFile(scratchPath("good.png")));
  std::vector<unsigned char> png = readBytes(scratchPath("good.png"));
  ASSERT_TRUE(Image(8, 8, {1, 2, 3, 255}).saveToFile(scratchPath("good.jpg")));
  std::vector<unsigned char> jpeg = readBytes(scratchPath("good.jpg"));

  std::vector<unsigned char> truncatedPng(png.begin(), png.begin() + png.size() / 2);
  std::vector<unsigned char> corruptPng = png;
  // The first 16 bytes hold the signature and the start of the header chunk. They stay intact, so
  // the data is still recognised as PNG and fails inside the decoder.
  for (std::size_t i = 16; i < corruptPng.size(); ++i) corruptPng[i] ^= 0x5A;
  // Twenty bytes keep the JPEG start marker but end before the frame header that gives the size.
  std::vector<unsigned char> headerOnlyJpeg(jpeg.begin(), jpeg.begin() + 20);
  const std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};

  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"no bytes", {}},
      {"text", text},
      {"truncated PNG", truncatedPng},
      {"scrambled PNG", corruptPng},
      {"JPEG cut inside its header", headerOnlyJpeg},
  };
  for (const auto& c : cases) {
    // Starts with a real picture, so being empty afterwards is the work of the failed load.
    Image image = samplePicture();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
    const std::string log = testing::internal::GetCapturedStderr();
    // One line per failure, which also shows that the decoding libraries add no messages of their
    // own.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
    EXPECT_TRUE(image.empty()) << c.what;
    EXPECT_EQ(image.width(), 0) << c.what;
  }
  Image image = samplePicture();
  EXPECT_FALSE(image.loadFromFile(scratchPath("missing.png")));
  EXPECT_TRUE(image.empty());
}

// The CRC-32 that PNG chunks use, computed bit by bit from the lowest bit up. The text "123456789"
// gives 0xCBF43926.
std::uint32_t crc32(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The subtraction turns the lowest bit into a mask of all ones or all zeros, so the polynomial
    // is mixed in only when the bit shifted out was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value, int count) {
  // Highest byte first: 20000 is 0x4E20, so two bytes give 4E 20 and four give 00 00 4E 20. The
  // bytes are overwritten in place and must already exist.
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * (count - 1 - i)));
}

TEST(ImageTest, HugeClaimedSizesAreRefusedBeforeDecoding) {
  // A real PNG whose header (with a matching checksum) claims 20000 x 20000.
  ASSERT_TRUE(samplePicture().saveToFile(scratchPath("small.png")));
  std::vector<unsigned char> png = readBytes(scratchPath("small.png"));
  // Width and height follow the 8 byte signature and the chunk's length and type, at offsets 16
  // and 20.
  putBigEndian(png, 16, 20000, 4);
  putBigEndian(png, 20, 20000, 4);
  // Comes after both sizes, since the checksum covers them: 4 bytes of type and 13 of data,
  // starting at 12. A stale checksum would make the file fail for the wrong reason.
  putBigEndian(png, 29, crc32(&png[12], 17), 4);
  // A real JPEG whose frame header claims 20000 x 20000.
  ASSERT_TRUE(Image(8, 8, Color{1, 2, 3, 255}).saveToFile(scratchPath("small.jpg")));
  std::vector<unsigned char> jpeg = readBytes(scratchPath("small.jpg"));
  // Skips the two byte start marker, then searches for the baseline frame marker FF C0. The bound
  // of nine bytes keeps both size fields inside the data.
  std::size_t frame = 2;
  while (frame + 9 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0)) ++frame;
  ASSERT_LT(frame + 9, jpeg.size());
  // The marker, a two byte length and one byte of precision come first, so the height is at 5 and
  // the width at 7.
  putBigEndian(jpeg, frame + 5, 20000, 2);
  putBigEndian(jpeg, frame + 7, 20000, 2);

  for (const auto* bytes : {&png, &jpeg}) {
    Image image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadFromMemory(bytes->data(), bytes->size()));
    const std::string log = testing::internal::GetCapturedStderr();
    // At four bytes a pixel this size would need 1.6 billion bytes. The message proves that the
    // size check refused it and not a later decoding error.
    EXPECT_NE(log.find("too large (20000 x 20000)"), std::string::npos) << log;
    EXPECT_TRUE(image.empty());
  }
}

TEST(ImageTest, SavingRefusesWhatItCannotWrite) {
  EXPECT_FALSE(Image().saveToFile(scratchPath("empty.png")));
  EXPECT_FALSE(samplePicture().saveToFile(scratchPath("picture.bmp")));
  EXPECT_FALSE(samplePicture().saveToFile(scratchPath("no_extension")));
  // Saving does not create folders. Both formats are tried, as they are written by different
  // libraries.
  EXPECT_FALSE(samplePicture().saveToFile(scratchPath("missing_folder/picture.png")));
  EXPECT_FALSE(samplePicture().saveToFile(scratchPath("missing_folder/picture.jpg")));
}

TEST(ImageTest, FlipTurnsRowsUpsideDown) {
  Image image = samplePicture();
  image.flipVertically();
  // Rows trade places while columns stay: this pixel was at (0, 1), and the one below was at (2,
  // 0).
  EXPECT_EQ(image.pixel(0, 0), (Color{10, 20, 30, 40}));
  EXPECT_EQ(image.pixel(2, 1), (Color{0, 0, 255, 0}));
}

TEST(ImageTest, RawPixelsMustMatchTheSize) {
  // Four pixels need 16 bytes, so 15 is refused by an exception instead of being padded.
  EXPECT_THROW(Image(2, 2, std::vector<std::uint8_t>(15), false), std::invalid_argument);
  const Image image(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4}, true);
  EXPECT_EQ(image.pixel(0, 0), (Color{1, 2, 3, 4}));
  EXPECT_TRUE(image.premultiplied());
}

}  // namespace
}  // namespace engine
