/*
 * Converts between UTF-8, UTF-16 and code points, and finds where a text can be cut without
 * splitting a character. Both conversions from UTF-8 loop over one decoder that moves the position
 * itself, while the way back joins surrogate pairs and encodes each value. Bad input never stops a
 * conversion; it turns into the replacement character.
 */
#include "app/bridge/UtfText.h"

#include <algorithm>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a character takes by its lead byte; 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Decodes one character at `at`, advancing it; a bad sequence takes one byte.
char32_t decodeUtf8(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int extra = 0;
  char32_t value = 0;
  // The smallest value this length may encode. C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, least = 0x10000;
  } else {
    ++at;
    return REPLACEMENT;
  }
  // The last byte needed is at + extra, so a three-byte lead with only one byte after it stops
  // here, before any read past the end.
  if (at + extra >= text.size()) {
    ++at;
    return REPLACEMENT;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!isContinuation(byte)) {
      ++at;
      return REPLACEMENT;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return REPLACEMENT;
  }
  at += extra + 1;
  return value;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace

std::u32string UtfText::toCodePoints(const std::string& utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) out += decodeUtf8(utf8, at);
  return out;
}

std::u16string UtfText::toUtf16(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t value = decodeUtf8(utf8, at);
    if (value < 0x10000) {
      out += static_cast<char16_t>(value);
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D and its lower ten DE00.
      out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string UtfText::toUtf8(const std::u16string& utf16) { return toUtf8(utf16.data(), utf16.size()); }

std::string UtfText::toUtf8(const char16_t* utf16, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      appendUtf8(out, REPLACEMENT);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::size_t UtfText::wholePrefixBytes(std::string_view text, std::size_t limit) {
  const std::size_t end = std::min(limit, text.size());
  if (end == 0) return 0;
  // Steps back from the last byte kept to the lead of its character.
  std::size_t lead = end - 1;
  while (lead > 0 && isContinuation(static_cast<unsigned char>(text[lead]))) --lead;
  // For 61 E2 82 AC and a limit of 3, lead is 1 and the character would end at 4, so only 1 byte
  // is kept.
  return lead + sequenceLength(static_cast<unsigned char>(text[lead])) > end ? lead : end;
}
