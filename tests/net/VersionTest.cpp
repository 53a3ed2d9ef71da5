// Version numbers: parsing, packing, printing and order, and the splitter.
#include "net/CVerNumber.h"
#include "net/DivideString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pieces are added behind what the vector already holds, which the leading "kept" shows.
// Leading, doubled and trailing separators yield no empty pieces, and the result is 1 even when
// nothing was added.
TEST(DivideStringTest, AppendsTheNonEmptyRuns) {
  struct Row {
    std::string text;
    char separator;
    std::vector<std::string> pieces;
  };
  const Row rows[] = {
      {"1.2013.5.20", '.', {"1", "2013", "5", "20"}},
      {"..a..b.", '.', {"a", "b"}},
      {"", '.', {}},
      {"...", '.', {}},
      {"abc", ',', {"abc"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> pieces{"kept"};
    EXPECT_EQ(DivideString(row.text, row.separator, pieces), 1);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), row.pieces.begin(), row.pieces.end());
    EXPECT_EQ(pieces, expected) << row.text;
  }
}

TEST(CVerNumberTest, TextsParseAsTheirPartsOrStayInvalid) {
  struct Row {
    std::string text;
    bool valid;
    int type, year, month, day;
    long packed;
  };
  // A valid version packs as type << 22 | year << 9 | month << 5 | day: 1.2013.5.20 is 4194304 +
  // 1030656 + 160 + 20 = 5225140. Dots or commas separate, but not mixed; a fifth part and letters
  // after a number's digits are ignored. Years 2000 and 8191 pass, 1999 and 9000 do not. The year
  // 4294969309 would become 2013 if cut to 32 bits, so it must be refused before any narrowing.
  const Row rows[] = {
      {"1.2013.5.20", true, 1, 2013, 5, 20, 5225140},
      {"1,2013,5,20", true, 1, 2013, 5, 20, 5225140},
      {"1..2013.5.20", true, 1, 2013, 5, 20, 5225140},
      {"1.2013.5.20.7", true, 1, 2013, 5, 20, 5225140},
      {"0.2000.1.1", true, 0, 2000, 1, 1, 2000 << 9 | 1 << 5 | 1},
      {"2.8191.12.31", true, 2, 8191, 12, 31, 2 << 22 | 8191 << 9 | 12 << 5 | 31},
      {"1.2013x.5b.20", true, 1, 2013, 5, 20, 5225140},
      {"1.2013.5", false, 0, 0, 0, 0, 0},
      {"1,2013.5.20", false, 0, 0, 0, 0, 0},
      {"3.2013.5.20", false, 0, 0, 0, 0, 0},
      {"-1.2013.5.20", false, 0, 0, 0, 0, 0},
      {"1.1999.5.20", false, 0, 0, 0, 0, 0},
      {"1.9000.5.20", false, 0, 0, 0, 0, 0},
      {"1.2013.13.1", false, 0, 0, 0, 0, 0},
      {"1.2013.0.1", false, 0, 0, 0, 0, 0},
      {"1.2013.5.32", false, 0, 0, 0, 0, 0},
      {"1.2013.5.0", false, 0, 0, 0, 0, 0},
      {"1.4294969309.5.20", false, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const CVerNumber version(row.text);
    EXPECT_EQ(version.isValid(), row.valid);
    EXPECT_EQ(version.getType(), row.type);
    EXPECT_EQ(version.getYear(), row.year);
    EXPECT_EQ(version.getMonth(), row.month);
    EXPECT_EQ(version.getDay(), row.day);
    EXPECT_EQ(long(version), row.packed);
    // A valid version prints the text it was made from, commas, doubled dots and extra part
    // included, not a tidied form.
    EXPECT_EQ(std::string(version), row.valid ? row.text : "");
  }
}

TEST(CVerNumberTest, PackedAndPartFormsPrintTheirParts) {
  struct Row {
    CVerNumber version;
    std::string text;
  };
  // Made from numbers, a version has no text to keep and prints with dots. The invalid rows break
  // one part each, such as type 3 or day 0; the one with bit 32 set would look valid if its upper
  // half were dropped.
  const Row rows[] = {
      {CVerNumber(5225140L), "1.2013.5.20"},
      {CVerNumber(1, 2013, 5, 20), "1.2013.5.20"},
      {CVerNumber(2000L << 9 | 1 << 5 | 1), "0.2000.1.1"},
      {CVerNumber(3L << 22 | 2013 << 9 | 5 << 5 | 20), ""},
      {CVerNumber(1L << 22 | 1999 << 9 | 5 << 5 | 20), ""},
      {CVerNumber(1L << 22 | 2013 << 9 | 13 << 5 | 20), ""},
      {CVerNumber(1L << 22 | 2013 << 9 | 5 << 5), ""},
      {CVerNumber(-5225140L), ""},
      {CVerNumber((1L << 32) + 5225140), ""},
      {CVerNumber(1, 2013, 5, 32), ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(std::string(row.version), row.text);
    EXPECT_EQ(row.version.isValid(), !row.text.empty());
    if (row.version.isValid()) {
      EXPECT_EQ(CVerNumber(std::string(row.version)), row.version);
    }
  }
  EXPECT_EQ(long(CVerNumber(5225140L)), 5225140);
}

TEST(CVerNumberTest, VersionsOrderByTypeThenDateInvalidOnesBelowAndEqual) {
  // The type outranks the date, so 0.2020.1.1 lies below 1.2013.1.1.
  const CVerNumber older("0.2020.1.1");
  const CVerNumber newer("1.2013.1.1");
  const CVerNumber same("1,2013,1,1");
  const CVerNumber invalid("x");
  const CVerNumber otherInvalid("1.2013.13.1");
  EXPECT_TRUE(older < newer);
  EXPECT_TRUE(older <= newer);
  EXPECT_TRUE(newer > older);
  EXPECT_TRUE(newer >= older);
  EXPECT_FALSE(newer < older);
  EXPECT_TRUE(newer == same);
  EXPECT_TRUE(newer <= same && newer >= same);
  // Invalid versions pack to 0 whatever their text, so they equal one another and lie below the
  // valid ones.
  EXPECT_TRUE(invalid == otherInvalid);
  EXPECT_TRUE(invalid < older);
  EXPECT_TRUE(CVerNumber("1.2013.5.20") < CVerNumber("1.2013.5.21"));
  // The month sits above the day's five bits: 5 << 5 | 31 is 191 and 6 << 5 | 1 is 193.
  EXPECT_TRUE(CVerNumber("1.2013.5.31") < CVerNumber("1.2013.6.1"));
}

TEST(CVerNumberTest, CopiesKeepEveryField) {
  const CVerNumber source("1,2013,5,20");
  CVerNumber copy(source);
  EXPECT_EQ(std::string(copy), "1,2013,5,20");
  CVerNumber assigned(0L);
  assigned = source;
  // Assigning to itself must not lose the kept text, which the comma form below would reveal.
  assigned = assigned;
  EXPECT_TRUE(assigned.isValid());
  EXPECT_EQ(std::string(assigned), "1,2013,5,20");
  EXPECT_EQ(assigned.getDay(), 20);
}

}  // namespace
