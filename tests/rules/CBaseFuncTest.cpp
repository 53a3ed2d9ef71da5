/*
 * Checks helpers that turn text into numbers and back, split and join lists, replace text, copy
 * arrays and format like printf. Most tests walk a table of inputs and expected results, and
 * several output variables start with old content to show that a call replaces it. The formatting
 * functions return a pointer into an area that belongs to the calling thread and is reused by the
 * next call, so a result needed later has to be copied.
 */
#include "rules/CBaseFunc.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

using Pieces = std::vector<std::string>;

TEST(CBaseFuncTest, StonReadsLikeAtoi) {
  // White space is skipped, then one sign is taken, then digits up to the first other character;
  // "- 5" gives 0 because a space follows the sign. Values outside the range of int stop at its
  // limits.
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},         {"  -17xyz", -17}, {"+8", 8},   {"abc", 0},
      {"", 0},            {"\t\n 5", 5},     {"- 5", 0},  {"007", 7},
      {"99999999999", INT_MAX},              {"-99999999999", INT_MIN},
      {"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(CBaseFunc::ston(c.text), c.expected) << c.text;
}

TEST(CBaseFuncTest, StonIntoNarrowTypesKeepsTheirWidth) {
  short s = 0;
  CBaseFunc::ston("70000", s);
  // Only the low 16 bits remain: 70000 - 65536 = 4464.
  EXPECT_EQ(s, static_cast<short>(70000));
  long l = 0;
  CBaseFunc::ston("-12", l);
  EXPECT_EQ(l, -12);
}

TEST(CBaseFuncTest, StovsSplitsAtTheWholeSeparator) {
  // Empty pieces are kept, also after a final separator, but an empty text or an empty separator
  // gives no pieces. A run shorter than the separator belongs to the piece, as in "x##y".
  const struct {
    const char* text;
    const char* separator;
    Pieces expected;
  } cases[] = {
      {"a,b", ",", {"a", "b"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a,", ",", {"a", ""}},
      {",", ",", {"", ""}},
      {"", ",", {}},
      {"abc", "", {}},
      {"a;b;", ";", {"a", "b", ""}},
      {"x##y###z", "###", {"x##y", "z"}},
      {"#q###r", "###", {"#q", "r"}},
      {"no-separator", ",", {"no-separator"}},
  };
  for (const auto& c : cases) {
    Pieces out = {"stale"};
    CBaseFunc::stovs(c.text, c.separator, out);
    EXPECT_EQ(out, c.expected) << '"' << c.text << "\" at \"" << c.separator << '"';
  }
}

TEST(CBaseFuncTest, VstosJoinsWithSeparatorBetweenNeighbours) {
  std::string out = "stale";
  CBaseFunc::vstos({"a", ""}, ",", out);
  EXPECT_EQ(out, "a,");
  CBaseFunc::vstos({}, ",", out);
  EXPECT_EQ(out, "");
  CBaseFunc::vstos({"1", "2", "3"}, "::", out);
  EXPECT_EQ(out, "1::2::3");
}

TEST(CBaseFuncTest, StovnConvertsEachPieceInTheTargetWidth) {
  std::vector<unsigned char> bytes;
  // 300 keeps its low 8 bits, 44; "x" is no number and gives 0; -1 wraps to 255.
  CBaseFunc::stovn("17,300,x,-1", ",", bytes);
  EXPECT_EQ(bytes, (std::vector<unsigned char>{17, 300 & 0xFF, 0, 0xFF}));
  std::vector<int> ints = {9};
  CBaseFunc::stovn("", ",", ints);
  EXPECT_TRUE(ints.empty());
}

TEST(CBaseFuncTest, VntosWritesDecimalNumbers) {
  std::string out;
  // Bytes are written as numbers, not as characters: 0x25 gives "37", not a percent sign.
  CBaseFunc::vntos(std::vector<unsigned char>{0x11, 0x25, 0}, ",", out);
  EXPECT_EQ(out, "17,37,0");
  Pieces texts;
  CBaseFunc::vntovs(std::vector<unsigned char>{255}, texts);
  EXPECT_EQ(texts, Pieces{"255"});
}

TEST(CBaseFuncTest, ReplaceNeverSearchesAnInsertedReplacement) {
  // The search goes on behind the inserted text, otherwise "X" to "XX" would never end. Matches do
  // not overlap, so "aaaa" holds "aa" twice. An empty search text changes nothing.
  const struct {
    const char* text;
    const char* search;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"aXbX", "X", "XX", "aXXbXX"},
      {"aaaa", "aa", "b", "bb"},
      {"abc", "", "z", "abc"},
      {"abc", "d", "z", "abc"},
      {"%1%", "%", "", "1"},
      {"one two", "one", "two one", "two one two"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    // The text is changed in place and the result is returned as well.
    const std::string copy = CBaseFunc::replace(text, c.search, c.replacement);
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(copy, c.expected) << c.text;
  }
}

TEST(CBaseFuncTest, ArrayCopiesRespectCountAndCapacity) {
  const unsigned char source[] = {1, 2, 3, 4};
  std::vector<unsigned char> list;
  CBaseFunc::arr_vct(source, static_cast<unsigned char>(3), list);
  EXPECT_EQ(list, (std::vector<unsigned char>{1, 2, 3}));

  unsigned char target[2] = {};
  short count = 0;
  // The target has room for 2 of the 3 values, so the rest is dropped and count tells how many
  // were copied.
  CBaseFunc::vct_arr(std::vector<unsigned char>{7, 8, 9}, target, count, sizeof target);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(target[0], 7);
  EXPECT_EQ(target[1], 8);
}

TEST(CBaseFuncTest, NtosSharesTheFormattingArea) {
  const char* first = CBaseFunc::ntos(static_cast<short>(-5));
  // Has to be copied before the next call, which writes "1" over the same area.
  const std::string copy = first;
  const char* second = CBaseFunc::ntos(true);
  EXPECT_EQ(copy, "-5");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "1");
  EXPECT_STREQ(CBaseFunc::ntos(1234567890L), "1234567890");
}

TEST(GetFormatStringTest, FormatsLikePrintf) {
  EXPECT_STREQ(GetFormatString("%s-%03d-%x", "ab", 7, 255), "ab-007-ff");
}

TEST(GetFormatStringTest, CutsAnOverlongResultAtTheAreaEnd) {
  const std::string big(5000, 'z');
  const std::string result = GetFormatString("%s!", big.c_str());
  // One place of the area is needed for the terminating zero; the "!" is lost with the rest of the
  // tail.
  EXPECT_EQ(result.size(), static_cast<std::size_t>(FORMAT_STRING_SIZE - 1));
  EXPECT_EQ(result, std::string(FORMAT_STRING_SIZE - 1, 'z'));
}

TEST(GetFormatStringTest, EachThreadHasItsOwnArea) {
  const char* mine = GetFormatString("main");
  std::string theirs;
  // Stored as a string inside the worker, because its area does not outlive the thread. With one
  // area for all threads, mine would read "worker" afterwards.
  std::thread worker([&] { theirs = GetFormatString("worker"); });
  worker.join();
  EXPECT_STREQ(mine, "main");
  EXPECT_EQ(theirs, "worker");
}
