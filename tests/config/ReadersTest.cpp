// The typed attribute readers of both forms: the layout reader CCfg and
// the element reader CPXML, which knows fewer vertical alignment and text
// layout words.
#include "config/CCfg.h"
#include "config/CPXML.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace {

// One row of a reader table: the text handed in, the default passed with it, the value the output
// must hold afterwards and the bool the reader must return. The last two are independent: for the
// unsigned long text "zz" with default 9 the reader returns true and still leaves 9. A null text
// stands for a missing attribute.
template <class T>
struct Case {
  const char* text;
  T def;
  T expected;
  bool present;
};

// Both readers must give the same answer for every row.
template <class T>
void ExpectBothReaders(const std::vector<Case<T>>& cases) {
  for (const Case<T>& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    // Each reader gets its own zeroed output, so CPXML cannot pass on a value that CCfg left
    // behind. An output that was never written still fails every row whose expected value is not
    // zero.
    T cfg{};
    EXPECT_EQ(CCfg::Attribute(c.text, cfg, c.def), c.present);
    EXPECT_EQ(cfg, c.expected);
    T pxml{};
    EXPECT_EQ(CPXML::Attribute(c.text, pxml, c.def), c.present);
    EXPECT_EQ(pxml, c.expected);
  }
}

// Spaces and commas survive. An empty text counts as present and gives "", while null gives the
// default and false.
TEST(Readers, TextIsCopiedAsWritten) {
  ExpectBothReaders<std::string>({
      {"abc", "d", "abc", true},
      {" a, b ", "d", " a, b ", true},
      {"", "d", "", true},
      {nullptr, "d", "d", false},
  });
}

// The comparison is exact and case-sensitive, and any other non-null text means 1, even "no", " 0"
// and the empty one. The non-null rows take the opposite of the expected value as default, so a
// reader that fell back to the default would fail.
TEST(Readers, FlagIsFalseOnlyForItsFourWords) {
  ExpectBothReaders<signed char>({
      {"FALSE", 1, 0, true},
      {"F", 1, 0, true},
      {"0", 1, 0, true},
      {"否", 1, 0, true},
      {"false", 0, 1, true},
      {"f", 0, 1, true},
      {"no", 0, 1, true},
      {"", 0, 1, true},
      {" 0", 0, 1, true},
      {"1", 0, 1, true},
      {nullptr, 0, 0, false},
      {nullptr, 1, 1, false},
  });
}

// The number is read as an int and then loses its upper bits: 300 - 256 = 44, and -1 becomes 255.
// Text without leading digits gives 0 and true, not the default 9; "0x10" stops at the x and so is
// 0 too.
TEST(Readers, UnsignedCharReadsAsAtoiCutToEightBits) {
  ExpectBothReaders<unsigned char>({
      {"65", 9, 65, true},
      {"  +7", 9, 7, true},
      {"300", 9, 44, true},
      {"-1", 9, 255, true},
      {"12abc", 9, 12, true},
      {"abc", 9, 0, true},
      {"0x10", 9, 0, true},
      {"", 9, 0, true},
      {nullptr, 9, 9, false},
  });
}

// Results stop at the 32-bit limits whatever the width of long on the platform. Hexadecimal is not
// understood here, so "0x1F" is 0, unlike in the unsigned long reader.
TEST(Readers, LongReadsAsAtoiAndSaturates) {
  ExpectBothReaders<long>({
      {"42", 5, 42, true},
      {"  -17x", 5, -17, true},
      {"0x1F", 5, 0, true},
      {"", 5, 0, true},
      {"2147483647", 5, 2147483647L, true},
      {"99999999999", 5, 2147483647L, true},
      {"-99999999999", 5, -2147483648L, true},
      {nullptr, 5, 5, false},
  });
}

// Saturation applies to the signed value, before the conversion: 99999999999 stops at 2147483647,
// while -1 wraps to 0xFFFFFFFF.
TEST(Readers, UnsignedIntReadsAsAtoi) {
  ExpectBothReaders<unsigned int>({
      {"7", 3, 7u, true},
      {"-1", 3, 0xFFFFFFFFu, true},
      {"99999999999", 3, 2147483647u, true},
      {"x", 3, 0u, true},
      {nullptr, 3, 3u, false},
  });
}

// The prefix "0x" selects a hexadecimal reading that stops at 0xFFFFFFFF. Other text is read as a
// signed 32-bit decimal and then converted, so 99999999999 ends at 0x7FFFFFFF and "0XFF" gives
// only its leading 0. "zz" keeps the default yet returns true, and the empty text returns false,
// which the long and float readers do not do.
TEST(Readers, UnsignedLongIsHexAfterLowerCase0x) {
  ExpectBothReaders<unsigned long>({
      {"0x1F", 9, 31, true},
      {"0xff000000", 9, 0xFF000000ul, true},
      {"0XFF", 9, 0, true},
      {"31", 9, 31, true},
      {"-1", 9, 0xFFFFFFFFul, true},
      {"0xFFFFFFFFFF", 9, 0xFFFFFFFFul, true},
      {"99999999999", 9, 0x7FFFFFFFul, true},
      {"-99999999999", 9, 0x80000000ul, true},
      {"zz", 9, 9, true},
      {"", 9, 9, false},
      {nullptr, 9, 9, false},
  });
}

// Overflow is clamped at two stages: 1e400 is too large even for a double, while -1e40 fits a
// double but not a float. A text of "nan" becomes 0.
TEST(Readers, FloatReadsAsStrtodAndSaturates) {
  ExpectBothReaders<float>({
      {"12.5", 1, 12.5f, true},
      {" 3.25xyz", 1, 3.25f, true},
      {"-2e3", 1, -2000.0f, true},
      {"abc", 1, 0.0f, true},
      {"", 1, 0.0f, true},
      {"1e400", 1, FLT_MAX, true},
      {"-1e40", 1, -FLT_MAX, true},
      {"nan", 1, 0.0f, true},
      {nullptr, 1, 1.0f, false},
  });
}

// The empty text has no first character, so the default stays although the answer is true.
TEST(Readers, CharIsTheFirstCharacter) {
  ExpectBothReaders<char>({
      {"xyz", 'a', 'x', true},
      {"", 'a', 'a', true},
      {nullptr, 'a', 'a', false},
  });
}

// The parts around the comma are read separately and leniently: "ab, 4" gives {0, 4}, a missing
// second number is 0 and a third is ignored. The default replaces the whole value on null and
// never fills in a missing half.
TEST(Readers, PointAndSizeTexts) {
  const std::vector<Case<tagPoint>> points = {
      {"12.5, -3", {9, 9}, {12.5f, -3}, true},
      {"12.5,-3", {9, 9}, {12.5f, -3}, true},
      {"12.5 ,-3", {9, 9}, {12.5f, -3}, true},
      {"1, 2, 3", {9, 9}, {1, 2}, true},
      {"ab, 4", {9, 9}, {0, 4}, true},
      {"7", {9, 9}, {7, 0}, true},
      {"", {9, 9}, {0, 0}, true},
      {nullptr, {9, 9}, {9, 9}, false},
  };
  ExpectBothReaders(points);
  ExpectBothReaders<tagSize>({
      {"64, 32", {1, 1}, {64, 32}, true},
      {"120.7,30.2", {1, 1}, {120.7f, 30.2f}, true},
      {nullptr, {1, 1}, {1, 1}, false},
  });
}

// Every word of an alignment table and its value.
struct Word {
  const char* text;
  // Kept as an int so that one table type serves all four enums; ExpectWords casts the reader's
  // result before comparing.
  int value;
};

// The value is 3 * first word + second word, with left 0, centre 1 and right 2: CENTER_RIGHT is 3
// * 1 + 2 = 5. A single word means the same as its pair with LEFT, so CENTER is 3 and not 4; the
// EX forms are LEFT_RIGHT, CENTER_CENTER and RIGHT_RIGHT.
const std::vector<Word> kHorWords = {
    {"LEFT", 0},
    {"LEFT_LEFT", 0},
    {"L", 0},
    {"LL", 0},
    {"0", 0},
    {"左", 0},
    {"左左", 0},
    {"LEFT_CENTER", 1},
    {"LC", 1},
    {"1", 1},
    {"左中", 1},
    {"LEFTEX", 2},
    {"LEFT_RIGHT", 2},
    {"LX", 2},
    {"LR", 2},
    {"2", 2},
    {"居左", 2},
    {"左右", 2},
    {"CENTER", 3},
    {"CENTER_LEFT", 3},
    {"C", 3},
    {"CL", 3},
    {"3", 3},
    {"中", 3},
    {"中左", 3},
    {"CENTEREX", 4},
    {"CENTER_CENTER", 4},
    {"CX", 4},
    {"CC", 4},
    {"4", 4},
    {"居中", 4},
    {"中中", 4},
    {"CENTER_RIGHT", 5},
    {"CR", 5},
    {"5", 5},
    {"中右", 5},
    {"RIGHT", 6},
    {"RIGHT_LEFT", 6},
    {"R", 6},
    {"RL", 6},
    {"6", 6},
    {"右", 6},
    {"右左", 6},
    {"RIGHT_CENTER", 7},
    {"RC", 7},
    {"7", 7},
    {"右中", 7},
    {"RIGHTEX", 8},
    {"RIGHT_RIGHT", 8},
    {"RX", 8},
    {"RR", 8},
    {"8", 8},
    {"居右", 8},
    {"右右", 8},
};

// Same scheme with top 0, centre 1 and bottom 2: BOTTOM_CENTER is 3 * 2 + 1 = 7.
const std::vector<Word> kVerWords = {
    {"TOP", 0},
    {"TOP_TOP", 0},
    {"T", 0},
    {"TT", 0},
    {"0", 0},
    {"上", 0},
    {"上上", 0},
    {"TOP_CENTER", 1},
    {"TC", 1},
    {"1", 1},
    {"上中", 1},
    {"TOPEX", 2},
    {"TOP_BOTTOM", 2},
    {"TX", 2},
    {"TB", 2},
    {"2", 2},
    {"居上", 2},
    {"上下", 2},
    {"CENTER", 3},
    {"CENTER_TOP", 3},
    {"C", 3},
    {"CT", 3},
    {"3", 3},
    {"中", 3},
    {"中上", 3},
    {"CENTEREX", 4},
    {"CENTER_CENTER", 4},
    {"CX", 4},
    {"CC", 4},
    {"4", 4},
    {"居中", 4},
    {"中中", 4},
    {"CENTER_BOTTOM", 5},
    {"CB", 5},
    {"5", 5},
    {"中下", 5},
    {"BOTTOM", 6},
    {"BOTTOM_TOP", 6},
    {"B", 6},
    {"BT", 6},
    {"6", 6},
    {"下", 6},
    {"下上", 6},
    {"BOTTOM_CENTER", 7},
    {"BC", 7},
    {"7", 7},
    {"下中", 7},
    {"BOTTOMEX", 8},
    {"BOTTOM_BOTTOM", 8},
    {"BX", 8},
    {"BB", 8},
    {"8", 8},
    {"居下", 8},
    {"下下", 8},
};

// The horizontal word comes first and weighs three: RIGHT_CENTER is 3 * 2 + 1 = 7. This table has
// no single-word forms.
const std::vector<Word> kSizeWords = {
    {"LEFT_TOP", 0},      {"LT", 0}, {"0", 0}, {"左上", 0},
    {"LEFT_CENTER", 1},   {"LC", 1}, {"1", 1}, {"左中", 1},
    {"LEFT_BOTTOM", 2},   {"LB", 2}, {"2", 2}, {"左下", 2},
    {"CENTER_TOP", 3},    {"CT", 3}, {"3", 3}, {"中上", 3},
    {"CENTER_CENTER", 4}, {"CC", 4}, {"4", 4}, {"中中", 4},
    {"CENTER_BOTTOM", 5}, {"CB", 5}, {"5", 5}, {"中下", 5},
    {"RIGHT_TOP", 6},     {"RT", 6}, {"6", 6}, {"右上", 6},
    {"RIGHT_CENTER", 7},  {"RC", 7}, {"7", 7}, {"右中", 7},
    {"RIGHT_BOTTOM", 8},  {"RB", 8}, {"8", 8}, {"右下", 8},
};

// One table serves both axes, so LEFT and TOP share -1, and RIGHT and BOTTOM share 1.
const std::vector<Word> kLayoutWords = {
    {"LEFT", -1}, {"L", -1}, {"-1", -1},    {"TOP", -1},    {"T", -1}, {"CENTER", 0},
    {"C", 0},     {"HC", 0}, {"0", 0},      {"VCENTER", 0}, {"VC", 0}, {"RIGHT", 1},
    {"R", 1},     {"1", 1},  {"BOTTOM", 1}, {"B", 1},
};

// Words outside every table, compared exactly.
const std::vector<const char*> kStrangers = {"left", "Center", " LEFT", "LEFT ", "9", "", "中中中"};

template <class T>
void ExpectWords(const std::vector<Word>& words, const std::vector<std::string>& notInPXML) {
  // A word whose own value is 5, such as "CR", is told apart from this default by the returned
  // bool alone.
  const T def = static_cast<T>(5);
  for (const Word& w : words) {
    SCOPED_TRACE(w.text);
    T out{};
    EXPECT_TRUE(CCfg::Attribute(w.text, out, def));
    EXPECT_EQ(static_cast<int>(out), w.value);
    const bool known = std::find(notInPXML.begin(), notInPXML.end(), w.text) == notInPXML.end();
    // The output still holds the result from CCfg, so a refusing CPXML must really write the
    // default: for the vertical "CENTER" it goes from 3 to 5.
    EXPECT_EQ(CPXML::Attribute(w.text, out, def), known);
    EXPECT_EQ(static_cast<int>(out), known ? w.value : 5);
  }
  for (const char* text : kStrangers) {
    SCOPED_TRACE(text);
    T out{};
    EXPECT_FALSE(CCfg::Attribute(text, out, def));
    EXPECT_EQ(out, def);
    EXPECT_FALSE(CPXML::Attribute(text, out, def));
    EXPECT_EQ(out, def);
  }
  T out{};
  EXPECT_FALSE(CCfg::Attribute(nullptr, out, def));
  EXPECT_EQ(out, def);
}

TEST(Readers, HorizontalAlignmentWords) { ExpectWords<HOR_ALIGN>(kHorWords, {}); }

TEST(Readers, VerticalAlignmentWordsCPXMLLacksThreeCentres) {
  ExpectWords<VER_ALIGN>(kVerWords, {"CENTER", "C", "中"});
}

TEST(Readers, SizeAnchorWords) { ExpectWords<SIZE_ALIGN>(kSizeWords, {}); }

TEST(Readers, TextLayoutWordsCPXMLLacksTheDigits) {
  ExpectWords<TextLayout>(kLayoutWords, {"-1", "0", "1"});
}

// The named overloads look the attribute up first. A null element or a missing name gives null,
// which the typed forms turn into the default and false.
TEST(Readers, CPXMLReadsTheNamedElement) {
  TiXmlDocument document;
  document.Parse("<M GroupID=\"3\" Align=\"C\" Color=\"0x80ff0000\"/>");
  const TiXmlElement* element = document.RootElement();
  const CPXML xml;
  EXPECT_STREQ(xml.GetAttribute(element, "GroupID"), "3");
  EXPECT_EQ(xml.GetAttribute(element, "Missing"), nullptr);
  EXPECT_EQ(xml.GetAttribute(nullptr, "GroupID"), nullptr);

  unsigned char group = 0;
  EXPECT_TRUE(xml.GetAttribute(element, "GroupID", group, 9));
  EXPECT_EQ(group, 3);
  EXPECT_FALSE(xml.GetAttribute(nullptr, "GroupID", group, 9));
  EXPECT_EQ(group, 9);
  unsigned long color = 0;
  EXPECT_TRUE(xml.GetAttribute(element, "Color", color, 0));
  // The top bit is set, so a reading through the signed decimal path would not give this value.
  EXPECT_EQ(color, 0x80FF0000ul);
  VER_ALIGN ver = VER_ALIGN::TOP_TOP;
  // The same text "C" is refused as a vertical word and accepted as a horizontal one below.
  EXPECT_FALSE(xml.GetAttribute(element, "Align", ver, VER_ALIGN::BOTTOM_TOP));
  EXPECT_EQ(ver, VER_ALIGN::BOTTOM_TOP);
  HOR_ALIGN hor = HOR_ALIGN::LEFT_LEFT;
  EXPECT_TRUE(xml.GetAttribute(element, "Align", hor, HOR_ALIGN::LEFT_LEFT));
  EXPECT_EQ(hor, HOR_ALIGN::CENTER_LEFT);
}

}  // namespace
