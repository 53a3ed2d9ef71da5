/*
 * Tests the bridge's two kinds of text conversion: between code sets through iconv, and between
 * UTF-8 and UTF-16 in UtfText, together with the cut of a text at a byte limit. Fixed tables cover
 * the size limits and malformed input. The converters that IConvConvert keeps between calls are
 * compared with a reference that opens a new iconv converter each time, first in a long mixed
 * sequence and then on two threads at once. Both sides of that comparison use output buffers of
 * equal size, and the whole buffer is compared, unused bytes included.
 */
#include "app/bridge/SysFunc.h"
#include "app/bridge/UtfText.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace {

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The same two characters take three bytes each in UTF-8 and two each in the GB set. The size
// cases below rest on this ratio.
const std::string ZHONG_UTF8 = "\xe4\xb8\xad";  // 中
const std::string ZHONG_GB = "\xd6\xd0";
const std::string WEN_UTF8 = "\xe6\x96\x87";  // 文
const std::string WEN_GB = "\xce\xc4";

}  // namespace

// The limit counts bytes of the result, not of the input: 127 characters and one letter give 127 *
// 2 + 1 = 255 and pass, while 128 characters give 256 and fail.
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
    // The old content must go in either outcome: a success replaces it and a failure leaves the
    // string empty, not half converted.
    std::string out = "old";
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000(c.input.c_str(), out), c.converted) << c.input.size();
    EXPECT_EQ(out, c.expected) << c.input.size();
  }
}

// Here the text grows: 85 characters are 170 bytes going in and 85 * 3 = 255 coming out, and a
// single letter more makes 256 and fails.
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
  // Filled with a visible character so that the zero-fill can be seen even though no converter can
  // be opened.
  char buffer[16] = "xxxxxxxxxxxxxxx";
  EXPECT_FALSE(SysFunc::IConvConvert("no-such-set", "utf-8", "a", 1, buffer, sizeof buffer));
  EXPECT_EQ(buffer[0], '\0') << "the output is zero-filled first";
}

TEST(TextConversionTest, IConvConvertLeavesATerminatingZero) {
  // One byte is held back for the terminating zero, so four bytes take "abc" but not "abcd".
  char buffer[4];
  EXPECT_TRUE(SysFunc::IConvConvert("utf-8", "utf-8", "abc", 3, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_FALSE(SysFunc::IConvConvert("utf-8", "utf-8", "abcd", 4, buffer, sizeof buffer));
}

// The texts include the edges of the encoded lengths: U+0080 and U+07FF for two bytes, U+0800 for
// three and U+10FFFF for four.
TEST(UtfTextTest, RoundTripsEveryPlane) {
  const std::string texts[] = {"", "ascii", ZHONG_UTF8 + WEN_UTF8, "\xf0\x9f\x98\x80 emoji",
                               "\xf4\x8f\xbf\xbf", "\xc2\x80\xdf\xbf\xe0\xa0\x80"};
  for (const std::string& text : texts) EXPECT_EQ(UtfText::toUtf8(UtfText::toUtf16(text)), text);
  // A character above U+FFFF becomes two UTF-16 units, a surrogate pair; the round trip alone
  // would not show that.
  EXPECT_EQ(UtfText::toUtf16("\xf0\x9f\x98\x80"), std::u16string(u"\U0001F600"));
}

// Each byte that cannot be part of a valid character gives one replacement character and decoding
// goes on at the next byte. So the four bytes f4 90 80 80 give four of them, and in "\xe4z" the z
// survives.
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
  // The array has no terminating zero, so its length is passed along. Each half of a surrogate
  // pair standing alone is replaced by itself.
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
  // The literal is split because a hex escape runs on over hex digits and would otherwise take in
  // the letter b.
  EXPECT_EQ(UtfText::toUtf8(lone, 4), "a\xef\xbf\xbd" "b\xef\xbf\xbd");
}

namespace {

// One conversion as a converter opened for it and closed after makes it.
bool ConvertOnAFreshConverter(const char* from, const char* to, const std::string& input,
                              std::string& output) {
  char buffer[64] = {};
  // Set before the open, so that an unknown code set gives 64 zero bytes, the same as the bridge's
  // zero-filled buffer.
  output.assign(buffer, sizeof buffer);
  // iconv_open takes the target first, the reverse of the order used by IConvConvert and Pair.
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = buffer;
  // The last byte is kept back as the bridge does for its terminating zero; with all 64 offered,
  // results at the limit would differ.
  std::size_t outLeft = sizeof buffer - 1;
  // iconv may have written part of the text before it fails. Those bytes stay in the buffer, so
  // the comparison covers them too.
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  output.assign(buffer, sizeof buffer);
  return converted;
}

// Copies the whole buffer on failure as well, so it can be compared with the reference byte for
// byte.
bool ConvertThroughTheBridge(const char* from, const char* to, const std::string& input,
                             std::string& output) {
  char buffer[64] = {};
  const bool converted =
      SysFunc::IConvConvert(from, to, input.data(), input.size(), buffer, sizeof buffer);
  output.assign(buffer, sizeof buffer);
  return converted;
}

struct Pair {
  const char* from;
  const char* to;
};

// Pairs whose converters keep a state between calls (a byte-order mark
// written once, a shift into a character set) beside stateless ones, and
// one that cannot be opened.
constexpr Pair kPairs[] = {{"utf-8", "gb2312"}, {"gb2312", "utf-8"},    {"utf-8", "utf-16"},
                           {"utf-8", "iso-2022-jp"}, {"utf-8", "utf-8"}, {"no-such-set", "utf-8"},
                           {"utf-8", "ucs-4"},  {"utf-8", "utf-7"},     {"latin1", "utf-8"},
                           {"utf-8", "utf-32"}};

// Thirty characters of 3 bytes are 90 in UTF-8, over the 63 usable bytes, so that conversion stops
// partway; in GB2312 they are 60 and fit.
const std::string kInputs[] = {
    "", "a", "plain ascii", ZHONG_UTF8 + WEN_UTF8, ZHONG_GB + WEN_GB, "\xe3\x81\x82" "a",  // あa
    "\xe4\xb8",                          // a cut character
    "\xff\xfe",                          // no such text in most sets
    repeat(ZHONG_UTF8, 30),              // more than the output holds
    "\xe6\x97\xa5\xe6\x9c\xac",          // 日本: a shift in iso-2022-jp
};

}  // namespace

// The kept converters answer every conversion, in any order of pairs and
// after any failure, byte for byte as a converter opened for it would.
TEST(TextConversionTest, KeptConvertersAnswerAsFreshOnes) {
  // A fixed seed gives the same sequence on each run, so the round number in a failure message is
  // enough to find the case again.
  unsigned int state = 20261228;
  const auto next = [&state](unsigned int bound) {
    state = state * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return (state >> 16) % bound;
  };
  // Ten pairs and ten inputs make 100 combinations, so 4000 rounds meet each about 40 times, after
  // changing predecessors. A state left over from an earlier conversion would show as a
  // difference.
  for (int round = 0; round < 4000; ++round) {
    const Pair& pair = kPairs[next(std::size(kPairs))];
    const std::string& input = kInputs[next(std::size(kInputs))];
    std::string expected;
    std::string actual;
    const bool expectedConverted = ConvertOnAFreshConverter(pair.from, pair.to, input, expected);
    ASSERT_EQ(ConvertThroughTheBridge(pair.from, pair.to, input, actual), expectedConverted)
        << round << ' ' << pair.from << '>' << pair.to << ' ' << input.size();
    ASSERT_EQ(actual, expected) << round << ' ' << pair.from << '>' << pair.to << ' ' << input.size();
  }
}

TEST(TextConversionTest, ThreadsConvertApart) {
  // The result goes out through a reference because std::thread discards return values. The loop
  // ends at the first difference, so same keeps it.
  const auto work = [](const char* from, const char* to, const std::string& input, bool& same) {
    same = true;
    for (int i = 0; i < 2000 && same; ++i) {
      std::string expected;
      std::string actual;
      // The && makes sure both conversions are done before their outputs are compared.
      same = ConvertOnAFreshConverter(from, to, input, expected) ==
                 ConvertThroughTheBridge(from, to, input, actual) &&
             actual == expected;
    }
  };
  bool sameInWorker = false;
  bool sameHere = false;
  // std::thread copies its arguments, so std::ref is needed for the worker to write to this
  // variable. Both directions used here keep a state in the converter, which two threads sharing
  // one would disturb.
  std::thread worker(work, "utf-8", "utf-16", ZHONG_UTF8 + WEN_UTF8, std::ref(sameInWorker));
  work("utf-8", "iso-2022-jp", "\xe6\x97\xa5\xe6\x9c\xac", sameHere);
  // The worker's result may be read only after the join.
  worker.join();
  EXPECT_TRUE(sameInWorker);
  EXPECT_TRUE(sameHere);
}

TEST(TextConversionTest, NullCodeSetsAndANullInputWithALengthFail) {
  char buffer[8] = "xxxxxxx";
  EXPECT_FALSE(SysFunc::IConvConvert(nullptr, "utf-8", "a", 1, buffer, sizeof buffer));
  EXPECT_FALSE(SysFunc::IConvConvert("utf-8", nullptr, "a", 1, buffer, sizeof buffer));
  // A null input is refused just when a length claims that there are bytes behind it; with length
  // 0 it is an empty text and converts.
  EXPECT_FALSE(SysFunc::IConvConvert("utf-8", "utf-8", nullptr, 3, buffer, sizeof buffer));
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_TRUE(SysFunc::IConvConvert("utf-8", "utf-8", nullptr, 0, buffer, sizeof buffer));
}

// Chinese takes three bytes a character, é two and the emoji four.
TEST(TextConversionTest, APrefixCutNeverEndsInsideACharacter) {
  // The characters start at bytes 0, 1, 4, 5, 8 and 10, and the text is 14 bytes long. A limit of
  // 7 falls inside the character that starts at 5, so 5 bytes are kept, while a limit of 8 takes
  // it whole.
  const std::string mixed = "a中b" + WEN_UTF8 + "\xc3\xa9" "\xf0\x9f\x98\x80";  // a中b文é😀
  const struct {
    std::string text;
    std::size_t limit;
    std::size_t kept;
  } cases[] = {
      {mixed, 0, 0},   {mixed, 1, 1},   {mixed, 2, 1},   {mixed, 3, 1},   {mixed, 4, 4},
      {mixed, 5, 5},   {mixed, 6, 5},   {mixed, 7, 5},   {mixed, 8, 8},   {mixed, 9, 8},
      {mixed, 10, 10}, {mixed, 11, 10}, {mixed, 13, 10}, {mixed, 14, 14}, {mixed, 99, 14},
      {"plain", 3, 3},
      {"", 5, 0},
      // A text cut at its limit before: the half character left is dropped.
      {"ab\xe4\xb8", 4, 2},
      {"ab\xe4", 3, 2},
      // Stray continuation bytes are not characters to keep whole.
      {"\x80\x80", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtfText::wholePrefixBytes(c.text, c.limit), c.kept) << c.text << " at " << c.limit;
  }
}
