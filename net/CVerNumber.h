#pragma once
// A four-part version number of the lobby configuration: type (0-2), year
// (2000-8191), month (1-12) and day (1-31), as text ("1.2013.5.20", or with
// commas) and packed into 32 bits (type << 22 | year << 9 | month << 5 |
// day), which is what the login carries and what versions compare by. An
// invalid version has every number 0 and an empty text, and compares equal
// to every other invalid version and lower than any valid one.
//
//   const CVerNumber lobby("1.2013.5.20");
//   if (lobby.isValid() && lobby >= CVerNumber(1, 2013, 1, 1)) send(long(lobby));

#include <cstdint>
#include <string>

class CVerNumber {
 public:
  // Four numbers separated by '.' (or, when the points give fewer than four
  // pieces, by ','); empty pieces are skipped, pieces past the fourth
  // ignored. A valid version keeps the text as given.
  explicit CVerNumber(const std::string& text);
  // The packed form; a value outside 32 bits or outside the ranges is
  // invalid. A valid one gets the text "%d.%d.%d.%d".
  explicit CVerNumber(long packed);
  CVerNumber(int type, int year, int month, int day);
  CVerNumber(const CVerNumber&) = default;
  CVerNumber& operator=(const CVerNumber&) = default;

  // The packed value, 0 when invalid.
  operator long() const { return m_packed; }
  // The text, empty when invalid.
  operator std::string() const { return m_text; }

  bool isValid() const { return m_valid; }
  int getType() const { return m_type; }
  int getYear() const { return m_year; }
  int getMonth() const { return m_month; }
  int getDay() const { return m_day; }

 private:
  // Takes the four parts when they are in range; otherwise stays invalid.
  bool assign(long type, long year, long month, long day);

  bool m_valid = false;
  int m_type = 0;
  int m_year = 0;
  int m_month = 0;
  int m_day = 0;
  std::int32_t m_packed = 0;
  std::string m_text;
};

bool operator==(const CVerNumber& a, const CVerNumber& b);
bool operator>(const CVerNumber& a, const CVerNumber& b);
bool operator>=(const CVerNumber& a, const CVerNumber& b);
bool operator<(const CVerNumber& a, const CVerNumber& b);
bool operator<=(const CVerNumber& a, const CVerNumber& b);
