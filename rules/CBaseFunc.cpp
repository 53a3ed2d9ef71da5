/*
 * Reads numbers out of text, and cuts, joins and rewrites byte strings. Nothing is kept between
 * calls: splitting and joining clear the caller's output before filling it, while replacing edits
 * the caller's string in place.
 */
#include "rules/CBaseFunc.h"

#include <cctype>
#include <climits>

int CBaseFunc::ston(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping just above INT_MAX + 1 keeps value far from overflow however many digits follow.
    // 2147483648 itself has to pass, since its negative is INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void CBaseFunc::stovs(const std::string& text, const std::string& separator,
                      std::vector<std::string>& out) {
  out.clear();
  if (text.empty() || separator.empty()) return;
  // The text is closed by one more separator, so every piece ends at one.
  const std::string work = text + separator;
  std::size_t start = 0;
  // For "a," the closed text is "a,,": it gives "a" and "", then start is 3, nothing is left and
  // the loop ends.
  while (work.size() - start >= separator.size()) {
    const std::size_t at = work.find(separator, start);
    if (at == std::string::npos) break;
    out.push_back(work.substr(start, at - start));
    start = at + separator.size();
  }
}

void CBaseFunc::vstos(const std::vector<std::string>& pieces, const std::string& separator,
                      std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += separator;
    out += pieces[i];
  }
}

std::string CBaseFunc::replace(std::string& text, const std::string& search,
                               const std::string& replacement) {
  if (search.empty()) return text;
  // Resuming behind the inserted text lets "a" become "aa" without looping for ever.
  for (std::size_t at = text.find(search); at != std::string::npos;
       at = text.find(search, at + replacement.size())) {
    text.replace(at, search.size(), replacement);
  }
  return text;
}
