#include "config/CfgValue.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "GUI/Source/PointStruct.h"
#include "GUI/Source/SizeStruct.h"

namespace cfg_detail {

namespace {

struct Word {
  const char* text;
  int value;
  bool inPXML;
};

// Value 0 to 8 of each table, in the order the words are tried.
constexpr Word kHorWords[] = {
    {"LEFT", 0, true},
    {"LEFT_LEFT", 0, true},
    {"L", 0, true},
    {"LL", 0, true},
    {"0", 0, true},
    {"左", 0, true},
    {"左左", 0, true},
    {"LEFT_CENTER", 1, true},
    {"LC", 1, true},
    {"1", 1, true},
    {"左中", 1, true},
    {"LEFTEX", 2, true},
    {"LEFT_RIGHT", 2, true},
    {"LX", 2, true},
    {"LR", 2, true},
    {"2", 2, true},
    {"居左", 2, true},
    {"左右", 2, true},
    {"CENTER", 3, true},
    {"CENTER_LEFT", 3, true},
    {"C", 3, true},
    {"CL", 3, true},
    {"3", 3, true},
    {"中", 3, true},
    {"中左", 3, true},
    {"CENTEREX", 4, true},
    {"CENTER_CENTER", 4, true},
    {"CX", 4, true},
    {"CC", 4, true},
    {"4", 4, true},
    {"居中", 4, true},
    {"中中", 4, true},
    {"CENTER_RIGHT", 5, true},
    {"CR", 5, true},
    {"5", 5, true},
    {"中右", 5, true},
    {"RIGHT", 6, true},
    {"RIGHT_LEFT", 6, true},
    {"R", 6, true},
    {"RL", 6, true},
    {"6", 6, true},
    {"右", 6, true},
    {"右左", 6, true},
    {"RIGHT_CENTER", 7, true},
    {"RC", 7, true},
    {"7", 7, true},
    {"右中", 7, true},
    {"RIGHTEX", 8, true},
    {"RIGHT_RIGHT", 8, true},
    {"RX", 8, true},
    {"RR", 8, true},
    {"8", 8, true},
    {"居右", 8, true},
    {"右右", 8, true},
};

constexpr Word kVerWords[] = {
    {"TOP", 0, true},
    {"TOP_TOP", 0, true},
    {"T", 0, true},
    {"TT", 0, true},
    {"0", 0, true},
    {"上", 0, true},
    {"上上", 0, true},
    {"TOP_CENTER", 1, true},
    {"TC", 1, true},
    {"1", 1, true},
    {"上中", 1, true},
    {"TOPEX", 2, true},
    {"TOP_BOTTOM", 2, true},
    {"TX", 2, true},
    {"TB", 2, true},
    {"2", 2, true},
    {"居上", 2, true},
    {"上下", 2, true},
    {"CENTER", 3, false},
    {"CENTER_TOP", 3, true},
    {"C", 3, false},
    {"CT", 3, true},
    {"3", 3, true},
    {"中", 3, false},
    {"中上", 3, true},
    {"CENTEREX", 4, true},
    {"CENTER_CENTER", 4, true},
    {"CX", 4, true},
    {"CC", 4, true},
    {"4", 4, true},
    {"居中", 4, true},
    {"中中", 4, true},
    {"CENTER_BOTTOM", 5, true},
    {"CB", 5, true},
    {"5", 5, true},
    {"中下", 5, true},
    {"BOTTOM", 6, true},
    {"BOTTOM_TOP", 6, true},
    {"B", 6, true},
    {"BT", 6, true},
    {"6", 6, true},
    {"下", 6, true},
    {"下上", 6, true},
    {"BOTTOM_CENTER", 7, true},
    {"BC", 7, true},
    {"7", 7, true},
    {"下中", 7, true},
    {"BOTTOMEX", 8, true},
    {"BOTTOM_BOTTOM", 8, true},
    {"BX", 8, true},
    {"BB", 8, true},
    {"8", 8, true},
    {"居下", 8, true},
    {"下下", 8, true},
};

constexpr Word kSizeWords[] = {
    {"LEFT_TOP", 0, true},      {"LT", 0, true}, {"0", 0, true}, {"左上", 0, true},
    {"LEFT_CENTER", 1, true},   {"LC", 1, true}, {"1", 1, true}, {"左中", 1, true},
    {"LEFT_BOTTOM", 2, true},   {"LB", 2, true}, {"2", 2, true}, {"左下", 2, true},
    {"CENTER_TOP", 3, true},    {"CT", 3, true}, {"3", 3, true}, {"中上", 3, true},
    {"CENTER_CENTER", 4, true}, {"CC", 4, true}, {"4", 4, true}, {"中中", 4, true},
    {"CENTER_BOTTOM", 5, true}, {"CB", 5, true}, {"5", 5, true}, {"中下", 5, true},
    {"RIGHT_TOP", 6, true},     {"RT", 6, true}, {"6", 6, true}, {"右上", 6, true},
    {"RIGHT_CENTER", 7, true},  {"RC", 7, true}, {"7", 7, true}, {"右中", 7, true},
    {"RIGHT_BOTTOM", 8, true},  {"RB", 8, true}, {"8", 8, true}, {"右下", 8, true},
};

constexpr Word kLayoutWords[] = {
    {"LEFT", -1, true}, {"L", -1, true},      {"-1", -1, false},   {"TOP", -1, true},
    {"T", -1, true},    {"CENTER", 0, true},  {"C", 0, true},      {"HC", 0, true},
    {"0", 0, false},    {"VCENTER", 0, true}, {"VC", 0, true},     {"RIGHT", 1, true},
    {"R", 1, true},     {"1", 1, false},      {"BOTTOM", 1, true}, {"B", 1, true},
};

template <std::size_t N>
bool FindWord(const Word (&table)[N], const char* text, Form form, int& value) {
  for (const Word& word : table) {
    if (form == Form::PXML && !word.inPXML) continue;
    if (std::strcmp(word.text, text) == 0) {
      value = word.value;
      return true;
    }
  }
  return false;
}

template <class Enum, std::size_t N>
bool ConvertWord(const Word (&table)[N], const char* text, Enum& out, Enum def, Form form) {
  out = def;
  int value = 0;
  if (!text || !FindWord(table, text, form, value)) return false;
  out = static_cast<Enum>(value);
  return true;
}

// atoi's reading, saturated to the bounds of a 32-bit int.
std::int32_t ReadAtoi(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  std::int64_t value = 0;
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
  value = static_cast<std::uint32_t>(static_cast<std::int32_t>(decimal));
  return true;
}

float ReadFloat(const char* text) {
  const double value = std::strtod(text, nullptr);
  if (std::isnan(value)) return 0;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

template <class T>
bool ConvertAtoi(const char* text, T& out, T def) {
  out = def;
  if (!text) return false;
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
  out = TRUE;
  for (const char* word : {"FALSE", "F", "0", "否"})
    if (std::strcmp(text, word) == 0) out = FALSE;
  return true;
}

bool Convert(const char* text, unsigned long& out, unsigned long def, Form) {
  out = def;
  if (!text || !*text) return false;
  std::uint32_t value = 0;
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
  return ConvertWord(kHorWords, text, out, def, form);
}

bool Convert(const char* text, VER_ALIGN& out, VER_ALIGN def, Form form) {
  return ConvertWord(kVerWords, text, out, def, form);
}

bool Convert(const char* text, SIZE_ALIGN& out, SIZE_ALIGN def, Form form) {
  return ConvertWord(kSizeWords, text, out, def, form);
}

bool Convert(const char* text, unsigned int& out, unsigned int def, Form) {
  return ConvertAtoi(text, out, def);
}

bool Convert(const char* text, TextLayout& out, TextLayout def, Form form) {
  return ConvertWord(kLayoutWords, text, out, def, form);
}

bool Convert(const char* text, char& out, char def, Form) {
  out = def;
  if (!text) return false;
  if (*text) out = *text;
  return true;
}

}  // namespace cfg_detail
