/*
 * Builds a version from text, from a packed value or from four parts. All three constructors go
 * through assign, which checks the ranges and sets every number, and they store a text only when
 * it succeeds; after a failure the members keep their zero defaults. The comparisons look at the
 * packed value alone, so "1.2013.05.20" equals "1.2013.5.20" though each keeps its own text.
 */
#include "net/CVerNumber.h"

#include "net/DivideString.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int PART_COUNT = 4;

std::string formatParts(int type, int year, int month, int day) {
  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", type, year, month, day);
  return text;
}

// The leading decimal digits, as strtol reads them (0 for none).
long leadingNumber(const std::string& piece) { return std::strtol(piece.c_str(), nullptr, 10); }

}  // namespace

CVerNumber::CVerNumber(const std::string& text) {
  std::vector<std::string> pieces;
  DivideString(text, '.', pieces);
  // "1,2013,5,20" is a single piece when split at points, and four when split at commas.
  if (pieces.size() < PART_COUNT) {
    // Starting again from nothing: the pieces of the points would stand
    // before those of the commas.
    pieces.clear();
    DivideString(text, ',', pieces);
  }
  if (pieces.size() < PART_COUNT) return;
  if (assign(leadingNumber(pieces[0]), leadingNumber(pieces[1]), leadingNumber(pieces[2]),
             leadingNumber(pieces[3]))) {
    m_text = text;
  }
}

CVerNumber::CVerNumber(long packed) {
  if (packed < 0 || packed > INT32_MAX) return;
  // Undoes the packing in assign: 5225140 gives type 1, year 2013, month 5 and day 20.
  if (assign(packed >> 22, (packed >> 9) & 0x1FFF, (packed >> 5) & 0xF, packed & 0x1F)) {
    m_text = formatParts(m_type, m_year, m_month, m_day);
  }
}

CVerNumber::CVerNumber(int type, int year, int month, int day) {
  if (assign(type, year, month, day)) m_text = formatParts(m_type, m_year, m_month, m_day);
}

bool CVerNumber::assign(long type, long year, long month, long day) {
  // The upper limits also keep each part inside its bit field: 13 bits for the year, 4 for the
  // month, 5 for the day.
  if (type < 0 || type > 2 || year < 2000 || year > 8191 || month < 1 || month > 12 || day < 1 || day > 31) {
    return false;
  }
  m_valid = true;
  m_type = static_cast<int>(type);
  m_year = static_cast<int>(year);
  m_month = static_cast<int>(month);
  m_day = static_cast<int>(day);
  m_packed = static_cast<std::int32_t>(type << 22 | year << 9 | month << 5 | day);
  return true;
}

// An invalid version packs to 0, below the smallest valid one, 0.2000.1.1, which packs to 1024033.
bool operator==(const CVerNumber& a, const CVerNumber& b) { return long(a) == long(b); }
bool operator>(const CVerNumber& a, const CVerNumber& b) { return long(a) > long(b); }
bool operator>=(const CVerNumber& a, const CVerNumber& b) { return long(a) >= long(b); }
bool operator<(const CVerNumber& a, const CVerNumber& b) { return long(a) < long(b); }
bool operator<=(const CVerNumber& a, const CVerNumber& b) { return long(a) <= long(b); }
