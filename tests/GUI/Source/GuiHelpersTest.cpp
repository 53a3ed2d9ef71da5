/*
 * Checks the free helper functions: the millisecond counter, the log writer, path building,
 * rectangle and point comparisons, and the UTF-8 test. The counter tests replace the system clock
 * with one driven by the variables below, and the fixture puts the former clock back afterwards.
 * The log tests read what reached the log through LogCapture and also capture standard output to
 * show that nothing was written there. The rest are plain calls, many of them with null pointers.
 */
#include "GUI/Source/GuiHelpers.h"

#include "platform/engine/core/Files.h"
#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// State of the fake clock. It is shared by the TickCount tests, so a test sets the time before its
// first reading.
long long clockSeconds = 0;
long clockMicros = 0;
bool clockWorks = true;

// Fills in the time even when it reports failure, so a caller has to go by the return value.
bool fakeClock(long long& seconds, long& microseconds) {
  seconds = clockSeconds;
  microseconds = clockMicros;
  return clockWorks;
}

// Each test expects its count to start from its own first reading, so installing a clock must also
// clear the base second kept from an earlier test.
class TickCount : public ::testing::Test {
 protected:
  void SetUp() override {
    clockWorks = true;
    previous = SetTickClock(fakeClock);
  }
  void TearDown() override { SetTickClock(previous); }
  static void at(long long seconds, long micros) {
    clockSeconds = seconds;
    clockMicros = micros;
  }
  TickClock previous = nullptr;
};

// The base is the whole second 12, so 12.25 s reads 250 and 13.1 s reads 1100. Microseconds are
// cut, not rounded: 999999 gives 999.
TEST_F(TickCount, CountsFromTheFirstWholeSecond) {
  at(12, 250000);
  EXPECT_EQ(GetTickCount(), 250);
  at(13, 100000);
  EXPECT_EQ(GetTickCount(), 1100);
  at(12, 999999);
  EXPECT_EQ(GetTickCount(), 999);
}

// 18,000,001 is above 2^24, where single precision can no longer hold every whole number. Two
// readings one millisecond apart must still differ.
TEST_F(TickCount, KeepsMillisecondsPastFiveHours) {
  at(1000, 0);
  GetTickCount();
  at(1000 + 5 * 3600, 1000);
  EXPECT_EQ(GetTickCount(), 5 * 3600 * 1000 + 1);
  at(1000 + 5 * 3600, 2000);
  EXPECT_EQ(GetTickCount(), 5 * 3600 * 1000 + 2);
}

// If the failed reading at 50 had set the base, the next count would be 20005 instead of 5.
TEST_F(TickCount, UnreadableClockGivesZeroAndKeepsTheBase) {
  clockWorks = false;
  at(50, 0);
  EXPECT_EQ(GetTickCount(), 0);
  clockWorks = true;
  at(70, 5000);
  EXPECT_EQ(GetTickCount(), 5);  // the first successful call sets the base
}

// The argument is inserted as text and must not be formatted a second time, since its %s and %d
// have no arguments to match.
TEST(WriteLog, PercentSignsFromArgumentsArePrinted) {
  LogCapture log;
  testing::internal::CaptureStdout();
  WriteLog(7, "user %s joined", "100%s%d");
  const std::string out = testing::internal::GetCapturedStdout();
  const std::vector<std::string> lines = log.texts();
  // One line, in the one log writer: a copy on standard output showed
  // every line twice on the desktop.
  EXPECT_EQ(out, "");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "user 100%s%d joined");
}

// The shortened text is logged first, then a second line with both sizes.
TEST(WriteLog, LongMessagesAreCut) {
  LogCapture log;
  testing::internal::CaptureStdout();
  const std::string big(20000, 'x');
  WriteLog(0, "%s", big.c_str());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::vector<std::string> lines = log.texts();
  EXPECT_EQ(out, "");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 10239u);
  EXPECT_EQ(lines[1], "WriteLog: a message of 20000 bytes was cut to 10239");
}

// The returned pointer leads to a buffer that later calls reuse, so a caller who needs the path
// for longer must copy it. GetFullPath leaves an absolute path as it is.
TEST(PathHelpers, WritablePathIsOverwrittenByTheNextCall) {
  const std::string dir = engine::Files::instance().getWritableDirectory();
  LPCSTR first = GetWritablePath("a.png");
  EXPECT_EQ(std::string(first), dir + "a.png");
  GetWritablePath("b.jpg");
  EXPECT_EQ(std::string(first), dir + "b.jpg");
  EXPECT_EQ(std::string(GetFullPath("/abs/file.xml")), "/abs/file.xml");
}

TEST(RectHelpers, Intersections) {
  const tagRect a(0, 0, 10, 10);
  const struct {
    tagRect b;
    BOOL meets;
    tagRect result;
  } cases[] = {
      {{5, 5, 20, 20}, TRUE, {5, 5, 10, 10}},
      {{10, 0, 20, 10}, TRUE, {10, 0, 10, 10}},  // a shared edge meets
      {{11, 0, 20, 10}, FALSE, {-1, -1, -1, -1}},
      {{5, 5, 5, 10}, FALSE, {-1, -1, -1, -1}},  // empty
  };
  for (const auto& c : cases) {
    // The -1 values show that a failed intersection leaves the destination untouched.
    tagRect d(-1, -1, -1, -1);
    EXPECT_EQ(IntersectRect(&d, &a, &c.b), c.meets);
    EXPECT_EQ(d, c.result);
  }
  // The destination is optional, but both sources are required.
  EXPECT_TRUE(IntersectRect(nullptr, &a, &a));
  EXPECT_FALSE(IntersectRect(nullptr, nullptr, &a));
}

// A null rectangle counts as empty and a null point as zero. Two nulls are equal, but a null never
// equals a real value, not even an empty one.
TEST(RectHelpers, NullsAndEquality) {
  const tagRect r(5, 5, 5, 10);
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_TRUE(IsRectEmpty(nullptr));
  EXPECT_TRUE(EqualRect(nullptr, nullptr));
  EXPECT_FALSE(EqualRect(&r, nullptr));
  // 5 + 1e-8f rounds back to 5 in single precision, so both rectangles hold the same numbers.
  const tagRect s(5, 5, 5 + 1e-8f, 10);
  EXPECT_TRUE(EqualRect(&r, &s));
  const tagRect t(5, 5, 6, 10);
  EXPECT_FALSE(EqualRect(&r, &t));
  tagRect copy;
  EXPECT_TRUE(CopyRect(&copy, &t));
  EXPECT_EQ(copy, t);
  EXPECT_FALSE(CopyRect(nullptr, &t));

  const tagPoint p(1, 2), q(1, 2.5f), zero;
  EXPECT_FALSE(EqualPoint(&p, nullptr));
  EXPECT_TRUE(EqualPoint(nullptr, nullptr));
  EXPECT_TRUE(EqualPoint(&p, &p));
  EXPECT_FALSE(EqualPoint(&p, &q));
  EXPECT_TRUE(IsPointZero(&zero));
  EXPECT_TRUE(IsPointZero(nullptr));
  EXPECT_FALSE(IsPointZero(&p));
}

// TRUE needs at least one complete multi-byte character and no broken sequence before the check
// stops; plain ASCII alone is FALSE. A count of -1 reads to the end, otherwise the check stops
// after that many characters, so the unfinished tail in the last row is not reached. The split
// literals keep a following "a" from being read as a hex digit.
TEST(Utf8Helpers, WordsTable) {
  const struct {
    std::string text;
    int count;
    BOOL expected;
  } cases[] = {
      {"plain ascii", -1, FALSE},
      {"\xE4\xB8\xAD", -1, TRUE},           // one Chinese character
      {"\xE4", -1, FALSE},                  // open sequence
      {"\x80", -1, FALSE},                  // continuation byte as a lead
      {"ab\xE4\xB8\xAD", -1, TRUE},
      {"ab\xE4\xB8\xAD", 2, FALSE},         // the count stops before the character
      {"\xE4\xB8\xAD" "a", -1, TRUE},
      {"\xE4" "a", -1, FALSE},              // a plain byte inside a sequence
      {"\xC3\xA9\xE4\xB8", 1, TRUE},        // stops after one character
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsWordsUTF8(c.text.data(), static_cast<int>(c.text.size()), c.count), c.expected)
        << c.text << " " << c.count;
  EXPECT_FALSE(IsWordsUTF8(nullptr, 3, -1));
  std::string text = "\xE4\xB8\xAD";
  EXPECT_TRUE(ToUTF8(text));
  EXPECT_EQ(text, "\xE4\xB8\xAD");
}

}  // namespace
