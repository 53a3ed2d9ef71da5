/*
 * Cuts a text into fields at the commas and turns each into a double; the result holds count
 * values for a null or short text too, so callers may index it unchecked.
 */
#include "GUI/Source/NumberFields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gui_detail {

namespace {

constexpr std::size_t kFieldLimit = 31;

double readField(const char* begin, std::size_t length) {
  const std::string field(begin, std::min(length, kFieldLimit));
  return std::strtod(field.c_str(), nullptr);
}

}  // namespace

std::vector<double> ReadNumberFields(const char* text, int count) {
  std::vector<double> values(static_cast<std::size_t>(count), 0.0);
  if (!text) return values;
  const char* at = text;
  for (int i = 0; i < count && *at; ++i) {
    // The last field takes the rest, further commas included: "1,2,3" with count 2 hands "2,3" to
    // strtod, which stops at the comma and gives 2.
    if (i == count - 1) {
      values[i] = readField(at, std::strlen(at));
      break;
    }
    const char* comma = std::strchr(at, ',');
    if (!comma) {
      values[i] = readField(at, std::strlen(at));
      break;
    }
    // Two commas in a row make an empty field: "1,,3" with count 3 gives 1, 0, 3.
    values[i] = readField(at, static_cast<std::size_t>(comma - at));
    at = comma + 1;
    while (*at && std::isspace(static_cast<unsigned char>(*at))) ++at;
  }
  return values;
}

}  // namespace gui_detail
