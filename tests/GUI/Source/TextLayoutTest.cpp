// The text widgets' UTF-8 helpers over mixed texts: counts, prefixes,
// inserts and the cut of an overlong formatted text land on whole
// characters (Chinese three bytes a character).

#include "GUI/Source/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <string>

namespace {

const std::string kMixed = "a中b文\xc3\xa9";  // a中b文é: 1 + 3 + 1 + 3 + 2 bytes

TEST(TextLayoutTest, CountsAndPrefixesGoByCharacters) {
  EXPECT_EQ(utf8CharCount(kMixed), 5u);
  const std::size_t prefix[] = {0, 1, 4, 5, 8, 10, 10};
  for (std::size_t count = 0; count < std::size(prefix); ++count)
    EXPECT_EQ(utf8PrefixBytes(kMixed, count), prefix[count]) << count;
}

TEST(TextLayoutTest, TheLastCharacterBeforeAByteOffset) {
  const struct {
    std::size_t bytes, last;
  } cases[] = {{0, 0}, {1, 1}, {4, 3}, {5, 1}, {8, 3}, {10, 2}, {99, 2}};
  for (const auto& c : cases) EXPECT_EQ(utf8LastCharBytes(kMixed, c.bytes), c.last) << c.bytes;
}

TEST(TextLayoutTest, AnInsertInsideACharacterGoesBeforeIt) {
  const struct {
    std::size_t pos;
    const char* expected;
  } cases[] = {
      {0, "|a中b文é"}, {1, "a|中b文é"}, {2, "a|中b文é"},  {3, "a|中b文é"},
      {4, "a中|b文é"}, {9, "a中b文|é"}, {10, "a中b文é|"}, {50, "a中b文é|"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8Insert(kMixed, c.pos, "|"), c.expected) << c.pos;
}

const char* Format(char (&buffer)[1024], const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const char* text = utf8FormatInto(buffer, format, args);
  va_end(args);
  return text;
}

// 1023 bytes fit; a character the cut would split is left out whole.
TEST(TextLayoutTest, AnOverlongFormatIsCutBeforeAHalfCharacter) {
  const struct {
    std::size_t pad;  // ASCII bytes before the Chinese run
    std::size_t kept;
  } cases[] = {{0, 1023},    {1, 1021},    {2, 1022},   {3, 1023},
               {1020, 1023}, {1021, 1021}, {1022, 1022}};
  for (const auto& c : cases) {
    std::string chinese;
    for (int i = 0; i < 400; ++i) chinese += "中";
    char buffer[1024];
    const std::string text =
        Format(buffer, "%s%s", std::string(c.pad, 'x').c_str(), chinese.c_str());
    EXPECT_EQ(text.size(), c.kept) << c.pad;
    EXPECT_EQ((text.size() - std::min(c.pad, text.size())) % 3, 0u) << c.pad;
  }
  char buffer[1024];
  EXPECT_STREQ(Format(buffer, "%s:%d", "中", 7), "中:7");
}

}  // namespace
