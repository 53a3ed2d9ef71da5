#include "app/bridge/SysFunc.h"
#include "app/bridge/UtfText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string ZHONG_UTF8 = "\xe4\xb8\xad";  // 中
const std::string ZHONG_GB = "\xd6\xd0";
const std::string WEN_UTF8 = "\xe6\x96\x87";  // 文
const std::string WEN_GB = "\xce\xc4";

}  // namespace

TEST(TextConversionTest, Utf8ToGbKeepsResultsUpTo255Bytes) {
  const struct {
    std::string input;
    bool converted;
    std::string expected;
  } cases[] = {
      {ZHONG_UTF8 + WEN_UTF8, true, ZHONG_GB + WEN_GB},
      {"plain ascii", true, "plain ascii"},
      {"", true, ""},
      {repeat(ZHONG_UTF8, 127) + "a", true, repeat(ZHONG_GB, 127) + "a"},  // 255 bytes
      {repeat(ZHONG_UTF8, 128), false, ""},                               // 256 bytes
      {repeat(ZHONG_UTF8, 150), false, ""},                               // 300 bytes
      {"\xff\xfe", false, ""},                                            // not UTF-8
      {"\xf0\x9f\x98\x80", false, ""},                                    // not in GB2312
  };
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000(c.input.c_str(), out), c.converted) << c.input.size();
    EXPECT_EQ(out, c.expected) << c.input.size();
  }
}

TEST(TextConversionTest, GbToUtf8KeepsResultsUpTo255Bytes) {
  const struct {
    std::string input;
    bool converted;
    std::string expected;
  } cases[] = {
      {ZHONG_GB + WEN_GB, true, ZHONG_UTF8 + WEN_UTF8},
      {repeat(ZHONG_GB, 85), true, repeat(ZHONG_UTF8, 85)},  // 255 bytes
      {repeat(ZHONG_GB, 85) + "a", false, ""},               // 256 bytes
      {"\xd6", false, ""},                                   // a cut character
      {"\xff\xff", false, ""},                               // no such character
  };
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(c.input.c_str(), out), c.converted) << c.input.size();
    EXPECT_EQ(out, c.expected) << c.input.size();
  }
}

TEST(TextConversionTest, NullTextAndUnknownCodeSetFail) {
  std::string out = "old";
  EXPECT_FALSE(SysFunc::GB_18030_2000ToUTF_8(nullptr, out));
  EXPECT_EQ(out, "");
  char buffer[16] = "xxxxxxxxxxxxxxx";
  EXPECT_FALSE(SysFunc::IConvConvert("no-such-set", "utf-8", "a", 1, buffer, sizeof buffer));
  EXPECT_EQ(buffer[0], '\0') << "the output is zero-filled first";
}

TEST(TextConversionTest, IConvConvertLeavesATerminatingZero) {
  char buffer[4];
  EXPECT_TRUE(SysFunc::IConvConvert("utf-8", "utf-8", "abc", 3, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_FALSE(SysFunc::IConvConvert("utf-8", "utf-8", "abcd", 4, buffer, sizeof buffer));
}

TEST(UtfTextTest, RoundTripsEveryPlane) {
  const std::string texts[] = {"", "ascii", ZHONG_UTF8 + WEN_UTF8, "\xf0\x9f\x98\x80 emoji",
                               "\xf4\x8f\xbf\xbf", "\xc2\x80\xdf\xbf\xe0\xa0\x80"};
  for (const std::string& text : texts) EXPECT_EQ(UtfText::toUtf8(UtfText::toUtf16(text)), text);
  EXPECT_EQ(UtfText::toUtf16("\xf0\x9f\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(UtfTextTest, BadSequencesBecomeReplacementCharacters) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\xff", u"\uFFFD"},
      {"a\x80z", u"a\uFFFDz"},                      // stray continuation byte
      {"\xe4\xb8", u"\uFFFD\uFFFD"},                // cut at the end
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                // overlong '/'
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},      // a surrogate code point
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xe4z", u"\uFFFDz"},
  };
  for (const auto& c : cases) EXPECT_EQ(UtfText::toUtf16(c.utf8), c.utf16) << c.utf8.size();
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
  EXPECT_EQ(UtfText::toUtf8(lone, 4), "a\xef\xbf\xbd" "b\xef\xbf\xbd");
}
