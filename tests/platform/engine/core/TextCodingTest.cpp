// The engine's texts are decoded by the program's one UTF-8 decoder: the
// labels' 16-bit text holds exactly its code points, with U+FFFD in place of
// a character beyond 16 bits; numbers in outside files are taken only whole,
// finite and in range.
#include "app/bridge/UtfText.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/core/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextCodingTest, LabelTextsHoldTheDecodersCodePoints) {
  const struct {
    std::string utf8;
    std::u16string units;
  } cases[] = {
      {"a\xe4\xb8\xad", u"a\u4E2D"},
      {"\xf0\x9f\x98\x80!", u"\uFFFD!"},                   // beyond 16 bits: one unit
      {"\xf0\x80\x81\x81", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // overlong 'A'
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},             // a surrogate code point
      {"\xf5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // no such lead
      {"\xf0\x9f\x98", u"\uFFFD\uFFFD\uFFFD"},             // cut at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.units) << c.utf8.size();
    const std::u32string points = UtfText::toCodePoints(c.utf8);
    ASSERT_EQ(points.size(), c.units.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_EQ(points[i] > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(points[i]), c.units[i]);
  }
}

TEST(TextCodingTest, NumbersAreTakenOnlyWholeFiniteAndInRange) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"12.5", true}, {" -3 ", true}, {"0", true},    {"nan", false}, {"-inf", false},
      {"1e300", false}, {"", false},  {"12px", false}, {"101", false}, {"-101", false},
  };
  for (const auto& c : cases) EXPECT_EQ(numberIn(c.text, -100, 100).has_value(), c.taken) << c.text;
  const struct {
    const char* text;
    bool taken;
  } wholes[] = {{"7", true}, {"7.0", false}, {"99999999999999999999", false}, {"-1", false}, {"x", false}};
  for (const auto& c : wholes) EXPECT_EQ(wholeNumberIn(c.text, 0, 1000).has_value(), c.taken) << c.text;
}

}  // namespace
}  // namespace engine
