#include "GUI/Source/TextLayout.h"

#include <cstdio>

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of a character starting with the byte (1 for a stray byte).
std::size_t charLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::size_t utf8CharCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!isContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

std::size_t utf8PrefixBytes(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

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
  if (written < static_cast<int>(sizeof buffer)) return buffer;
  // Cut: drop a last character that lost its tail bytes.
  std::size_t end = sizeof buffer - 1;
  std::size_t start = end;
  while (start > 0 && isContinuation(static_cast<unsigned char>(buffer[start - 1]))) --start;
  if (start > 0) {
    const std::size_t lead = start - 1;
    if (lead + charLength(static_cast<unsigned char>(buffer[lead])) > end) end = lead;
  }
  buffer[end] = '\0';
  return buffer;
}
