/*
 * Converts text both ways a character at a time, with characters of up to 16 bits surviving the
 * round trip.
 */
#include "platform/engine/core/Utf16.h"

#include "app/bridge/UtfText.h"

namespace engine {

std::u16string utf8ToUtf16(const std::string& text) {
  constexpr char16_t kReplacement = 0xFFFD;
  std::u16string out;
  // Enough in advance, since a code point takes at least one byte of UTF-8.
  out.reserve(text.size());
  for (const char32_t code : UtfText::toCodePoints(text))
    out.push_back(code > 0xFFFF ? kReplacement : static_cast<char16_t>(code));
  return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t unit : text) {
    const auto c = static_cast<unsigned>(unit);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Three bytes carry 4, 6 and 6 bits: 0x4E1C becomes E4 B8 9C.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
