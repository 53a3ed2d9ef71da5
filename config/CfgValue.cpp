/*
 * Turns attribute text into typed values for both configuration readers. Words go through a table
 * search, whole numbers through an atoi-like reader, unsigned longs through a hex-or-decimal
 * reader, and points and sizes through the constructors of their structs. Form changes the outcome
 * only for the word tables. A true answer means that text was present, not that it parsed: "abc"
 * read as a long gives 0 and true.
 */
#include "config/CfgValue.h"

#include "GUI/Source/PointStruct.h"
#include "GUI/Source/SizeStruct.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace cfg_detail {

namespace {

// One value of a word table and its words (unused places null).
struct WordRow {
  int value;
  const char* words[7];
};

// The values are cast to HOR_ALIGN unchanged, so they must stay in step with its enumerators. Rows
// with fewer than seven words are filled up with nulls, which the search skips.
constexpr WordRow kHorWords[] = {
    {0, {"LEFT", "LEFT_LEFT", "L", "LL", "0", "左", "左左"}},
    {1, {"LEFT_CENTER", "LC", "1", "左中"}},
    {2, {"LEFTEX", "LEFT_RIGHT", "LX", "LR", "2", "居左", "左右"}},
    {3, {"CENTER", "CENTER_LEFT", "C", "CL", "3", "中", "中左"}},
    {4, {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"}},
    {5, {"CENTER_RIGHT", "CR", "5", "中右"}},
    {6, {"RIGHT", "RIGHT_LEFT", "R", "RL", "6", "右", "右左"}},
    {7, {"RIGHT_CENTER", "RC", "7", "右中"}},
    {8, {"RIGHTEX", "RIGHT_RIGHT", "RX", "RR", "8", "居右", "右右"}},
};

constexpr WordRow kVerWords[] = {
    {0, {"TOP", "TOP_TOP", "T", "TT", "0", "上", "上上"}},
    {1, {"TOP_CENTER", "TC", "1", "上中"}},
    {2, {"TOPEX", "TOP_BOTTOM", "TX", "TB", "2", "居上", "上下"}},
    {3, {"CENTER", "CENTER_TOP", "C", "CT", "3", "中", "中上"}},
    {4, {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"}},
    {5, {"CENTER_BOTTOM", "CB", "5", "中下"}},
    {6, {"BOTTOM", "BOTTOM_TOP", "B", "BT", "6", "下", "下上"}},
    {7, {"BOTTOM_CENTER", "BC", "7", "下中"}},
    {8, {"BOTTOMEX", "BOTTOM_BOTTOM", "BX", "BB", "8", "居下", "下下"}},
};

constexpr WordRow kSizeWords[] = {
    {0, {"LEFT_TOP", "LT", "0", "左上"}},      {1, {"LEFT_CENTER", "LC", "1", "左中"}},
    {2, {"LEFT_BOTTOM", "LB", "2", "左下"}},   {3, {"CENTER_TOP", "CT", "3", "中上"}},
    {4, {"CENTER_CENTER", "CC", "4", "中中"}}, {5, {"CENTER_BOTTOM", "CB", "5", "中下"}},
    {6, {"RIGHT_TOP", "RT", "6", "右上"}},     {7, {"RIGHT_CENTER", "RC", "7", "右中"}},
    {8, {"RIGHT_BOTTOM", "RB", "8", "右下"}},
};

// One table serves both axes, so "TOP" and "LEFT" both give -1 whichever layout attribute they
// stand in.
constexpr WordRow kLayoutWords[] = {
    {-1, {"LEFT", "L", "-1", "TOP", "T"}},
    {0, {"CENTER", "C", "HC", "0", "VCENTER", "VC"}},
    {1, {"RIGHT", "R", "1", "BOTTOM", "B"}},
};

// The comparison is exact, so case and surrounding spaces count.
bool IsOneOf(const char* text, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (std::strcmp(word, text) == 0) return true;
  return false;
}

// notInPXML: the table's words that the element reader CPXML does not know.
template <class Enum, std::size_t N>
bool ConvertWord(const WordRow (&table)[N], std::initializer_list<const char*> notInPXML,
                 const char* text, Enum& out, Enum def, Form form) {
  out = def;
  // Excluded words are turned away before the search, because the shared table still holds them.
  if (!text || (form == Form::PXML && IsOneOf(text, notInPXML))) return false;
  for (const WordRow& row : table) {
    for (const char* word : row.words) {
      if (word && std::strcmp(word, text) == 0) {
        out = static_cast<Enum>(row.value);
        return true;
      }
    }
  }
  return false;
}

// atoi's reading, saturated to the bounds of a 32-bit int.
std::int32_t ReadAtoi(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  std::int64_t value = 0;
  // The limit is 2147483648, one above INT32_MAX, so that the lowest int survives the negation
  // below. Clamping after each digit also keeps value * 10 within 64 bits however long the text
  // is. "3000000000" is clamped to 2147483648 and returns 2147483647; with a leading minus it
  // returns -2147483648.
  constexpr std::int64_t kLimit = std::int64_t{INT32_MAX} + 1;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    value = value * 10 + (*text - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(value > INT32_MAX ? INT32_MAX : value);
}

// "%lx" after a leading "0x", "%ld" otherwise, as a 32-bit unsigned long
// reads them; false when no digit could be read.
bool ReadLong32(const char* text, std::uint32_t& value) {
  char* end = nullptr;
  errno = 0;
  // Only a lowercase "0x" at the very start selects hex. "0X10" takes the decimal way, which stops
  // at the X and reads 0.
  if (text[0] == '0' && text[1] == 'x') {
    const unsigned long long hex = std::strtoull(text, &end, 16);
    if (end == text) return false;
    value = (errno == ERANGE || hex > UINT32_MAX) ? UINT32_MAX : static_cast<std::uint32_t>(hex);
    return true;
  }
  long long decimal = std::strtoll(text, &end, 10);
  if (end == text) return false;
  if (decimal > INT32_MAX) decimal = INT32_MAX;
  if (decimal < INT32_MIN) decimal = INT32_MIN;
  // Going through a signed int gives negative text its 32-bit pattern: "-1" becomes 0xFFFFFFFF,
  // while "4294967295" has already been cut to 0x7FFFFFFF.
  value = static_cast<std::uint32_t>(static_cast<std::int32_t>(decimal));
  return true;
}

float ReadFloat(const char* text) {
  const double value = std::strtod(text, nullptr);
  // NaN compares false with both bounds, so it needs its own test before them; infinities are
  // caught by the bounds. Text without a number gives 0.
  if (std::isnan(value)) return 0;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

template <class T>
bool ConvertAtoi(const char* text, T& out, T def) {
  out = def;
  if (!text) return false;
  // The cast keeps only the low bits of a narrower type: "300" read into an unsigned char gives
  // 44. Into an unsigned int, "-1" gives all bits set. Empty text gives 0 rather than the default.
  out = static_cast<T>(ReadAtoi(text));
  return true;
}

}  // namespace

bool Convert(const char* text, std::string& out, const std::string& def, Form) {
  out = def;
  if (!text) return false;
  out = text;
  return true;
}

bool Convert(const char* text, unsigned char& out, unsigned char def, Form) {
  return ConvertAtoi(text, out, def);
}

bool Convert(const char* text, signed char& out, signed char def, Form) {
  out = def;
  if (!text) return false;
  // Anything outside the list counts as true, including empty text and lowercase "false".
  out = IsOneOf(text, {"FALSE", "F", "0", "否"}) ? FALSE : TRUE;
  return true;
}

bool Convert(const char* text, unsigned long& out, unsigned long def, Form) {
  out = def;
  if (!text || !*text) return false;
  std::uint32_t value = 0;
  // Text without a readable number, such as "red", keeps the default but still answers true.
  if (ReadLong32(text, value)) out = value;
  return true;
}

bool Convert(const char* text, float& out, float def, Form) {
  out = def;
  if (!text) return false;
  out = ReadFloat(text);
  return true;
}

bool Convert(const char* text, long& out, long def, Form) { return ConvertAtoi(text, out, def); }

bool Convert(const char* text, tagPoint& out, const tagPoint& def, Form) {
  out = def;
  if (!text) return false;
  out = PointStruct(text);
  return true;
}

bool Convert(const char* text, tagSize& out, const tagSize& def, Form) {
  out = def;
  if (!text) return false;
  out = SizeStruct(text);
  return true;
}

bool Convert(const char* text, HOR_ALIGN& out, HOR_ALIGN def, Form form) {
  return ConvertWord(kHorWords, {}, text, out, def, form);
}

bool Convert(const char* text, VER_ALIGN& out, VER_ALIGN def, Form form) {
  // Only these three spellings are left out for PXML; "CENTER_TOP", "CT" and "3" still give the
  // same value 3.
  return ConvertWord(kVerWords, {"CENTER", "C", "中"}, text, out, def, form);
}

bool Convert(const char* text, SIZE_ALIGN& out, SIZE_ALIGN def, Form form) {
  return ConvertWord(kSizeWords, {}, text, out, def, form);
}

bool Convert(const char* text, unsigned int& out, unsigned int def, Form) {
  return ConvertAtoi(text, out, def);
}

bool Convert(const char* text, TextLayout& out, TextLayout def, Form form) {
  return ConvertWord(kLayoutWords, {"-1", "0", "1"}, text, out, def, form);
}

bool Convert(const char* text, char& out, char def, Form) {
  out = def;
  if (!text) return false;
  // Only the first byte is taken. Empty text keeps the default, yet answers true because the
  // attribute is present.
  if (*text) out = *text;
  return true;
}

}  // namespace cfg_detail
