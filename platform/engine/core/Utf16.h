#pragma once
// Conversions between the program's UTF-8 texts and the 16-bit characters
// that labels lay out (one unit a character; characters beyond 16 bits and
// bytes that are no UTF-8 become U+FFFD).
//
//   std::u16string line = engine::utf8ToUtf16("东南 west");   // 7 units
//   std::string back = engine::utf16ToUtf8(line);

#include <string>

namespace engine {

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace engine
