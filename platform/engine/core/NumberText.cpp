/*
 * Parses text in three steps: trim it, let the C library convert a terminated copy, then reject
 * anything but a full match within the bounds.
 */
#include "platform/engine/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For " 42 " first is 1 and the last kept index is 2, so the length is 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<double> numberIn(std::string_view text, double low, double high) {
  const std::string number(trimmed(text));
  if (number.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // end must reach the end of the copy, so "12px" fails. NaN compares false with both bounds, so
  // it takes isfinite to stop it.
  if (errno == ERANGE || end != number.c_str() + number.size() || !std::isfinite(value) ||
      value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<long long> wholeNumberIn(std::string_view text, long long low, long long high) {
  const std::string number(trimmed(text));
  if (number.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(number.c_str(), &end, 10);
  if (errno == ERANGE || end != number.c_str() + number.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

}  // namespace engine
