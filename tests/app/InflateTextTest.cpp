// The lobby's compressed texts: one pass under a cap.
#include "app/caches/InflateText.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> compressed(const std::string& text) {
  // compress2 reads size as the buffer's capacity and overwrites it with the packed length, so the
  // worst-case buffer is cut to that length before it is returned.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<unsigned char> bytes(size);
  // EXPECT rather than ASSERT, whose bare return does not compile in a function that returns a
  // value.
  EXPECT_EQ(compress2(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                      static_cast<uLong>(text.size()), Z_BEST_COMPRESSION),
            Z_OK);
  bytes.resize(size);
  return bytes;
}

constexpr std::size_t kCap = 16u << 20;

// A list of rooms repeated up to `size` bytes.
std::string largeList(std::size_t size) {
  std::string text = "<gamelist>";
  // Stopping 64 bytes short leaves room for one more entry, 25 characters plus its digits, and for
  // the 11 of the closing tag, so the padding length below cannot wrap.
  for (int i = 0; text.size() + 64 < size; ++i) text += "<room id=\"" + std::to_string(i) + "\" name=\"room\"/>";
  text.append(size - text.size() - 11, ' ');
  return text + "</gamelist>";
}

TEST(InflateTextTest, ALargeListUnpacksWholeUpToTheCap) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{30001}, kCap - 1, kCap}) {
    // One byte cannot hold the two tags, and largeList's unsigned padding length would wrap, so
    // this size gets a plain text.
    const std::string text = size == 1 ? std::string("x") : largeList(size);
    const std::vector<unsigned char> bytes = compressed(text);
    // Starts filled so that unpacking by appending to the old text would fail the comparison.
    std::string out = "old";
    std::string error;
    ASSERT_TRUE(InflateText(bytes.data(), bytes.size(), kCap, out, error)) << size << ": " << error;
    EXPECT_EQ(out.size(), text.size());
    // Compared as a bool so that a mismatch does not print up to 16 MiB of text.
    EXPECT_TRUE(out == text) << size;
  }
}

TEST(InflateTextTest, RefusedStreamsLeaveNothingAndSayWhy) {
  const std::vector<unsigned char> good = compressed(largeList(100000));
  std::vector<unsigned char> corrupt = good;
  corrupt[corrupt.size() / 2] ^= 0x5a;
  const std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // The first case is the smallest refusal for size: 16777217 bytes against a cap of 16777216,
  // which the test above still accepts.
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* error;
  } cases[] = {
      {"a bomb one byte over the cap", compressed(std::string(kCap + 1, '<')), "unpacks beyond 16777216 bytes"},
      {"a bomb of a gigabyte", compressed(std::string(64u << 20, 'a')), "unpacks beyond 16777216 bytes"},
      {"cut in the middle", truncated, "does not unpack (zlib -3)"},
      {"corrupt", corrupt, "does not unpack (zlib -3)"},
      {"no zlib at all", {'<', 'x', '/', '>'}, "does not unpack (zlib -3)"},
      {"nothing", {}, "does not unpack (zlib -3)"},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    std::string error;
    EXPECT_FALSE(InflateText(c.bytes.data(), c.bytes.size(), kCap, out, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

}  // namespace
