#pragma once
// UTF-8 and UTF-16 forms of a text, as they cross between the library and
// Java. JNI's own "UTF" calls use modified UTF-8, which splits characters
// outside the Basic Multilingual Plane into two three-byte halves; these
// conversions keep real UTF-8 on the native side so such characters survive.
// toCodePoints is the program's one UTF-8 decoder: the engine's labels and
// text renderer read their texts through it too, and wholePrefixBytes is
// the one place where a text is cut to a byte limit.
//
//   field.assign(text, 0, UtfText::wholePrefixBytes(text, 63));   // never half a character

#include <string>
#include <string_view>

class UtfText {
 public:
  // The code points of a UTF-8 text. Each byte that does not start a valid
  // sequence (bad lead, missing continuation, overlong form, surrogate code
  // point, beyond U+10FFFF, cut at the end) becomes U+FFFD and decoding
  // resumes at the next byte.
  static std::u32string toCodePoints(const std::string& utf8);

  // The UTF-16 form of a UTF-8 text. Each byte that does not start a valid
  // sequence (bad lead, missing continuation, overlong form, surrogate code
  // point, beyond U+10FFFF) becomes U+FFFD.
  static std::u16string toUtf16(const std::string& utf8);

  // The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
  static std::string toUtf8(const std::u16string& utf16);
  static std::string toUtf8(const char16_t* utf16, std::size_t length);

  // The length of the longest prefix of at most limit bytes that ends on a
  // whole UTF-8 character: a last character that would lose bytes to the
  // limit (or already lost them, in a text cut at the limit before) is
  // left out whole. A text within the limit keeps its length when it ends
  // on a whole character.
  static std::size_t wholePrefixBytes(std::string_view text, std::size_t limit);
};
