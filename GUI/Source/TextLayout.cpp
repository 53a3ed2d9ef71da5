/*
 * Counts, cuts and extends UTF-8 text by taking each byte that is no continuation byte as the
 * start of a character. The bytes are not checked for being valid UTF-8.
 */
#include "GUI/Source/TextLayout.h"

#include "app/bridge/UtfText.h"

#include <cstdio>

namespace {

// Continuation bytes have the top bits 10: 0xA9 masks to 0x80 and is one, 0xC3 masks to 0xC0 and
// starts a character.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8CharCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!isContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

// For the bytes 61 C3 A9 62 and count 2 the scan stops at the third character's first byte and
// returns 3.
std::size_t utf8PrefixBytes(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

// Also 0 when only continuation bytes lie before the start, so a caller that trims by this length
// must handle 0.
std::size_t utf8LastCharBytes(const std::string& text, std::size_t bytes) {
  if (text.empty()) return 0;
  std::size_t i = std::min(bytes, text.size());
  std::size_t length = 0;
  while (i > 0) {
    const auto byte = static_cast<unsigned char>(text[--i]);
    if (byte == 0) return 0;
    ++length;
    if (!isContinuation(byte)) return length;
  }
  return 0;
}

std::string utf8Insert(const std::string& text, std::size_t pos, const std::string& insert) {
  pos = std::min(pos, text.size());
  while (pos > 0 && pos < text.size() && isContinuation(static_cast<unsigned char>(text[pos])))
    --pos;
  std::string out = text;
  out.insert(pos, insert);
  return out;
}

const char* utf8FormatInto(char (&buffer)[1024], const char* format, std::va_list args) {
  buffer[0] = '\0';
  if (!format) return buffer;
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  // vsnprintf answers the length the whole result would have had, so 1024 or more means it was
  // cut.
  if (written < static_cast<int>(sizeof buffer)) return buffer;
  const std::size_t cut = sizeof buffer - 1;
  buffer[UtfText::wholePrefixBytes({buffer, cut}, cut)] = '\0';
  return buffer;
}
