#pragma once
// The text widgets' layout values and their shared UTF-8 helpers.
//
//   TextLayout: -1 left (vertically: top), 0 centre, 1 right (bottom);
//   the engine's alignments are TextLayout + 1.
//
//   std::string shown = text.substr(0, utf8PrefixBytes(text, limit));   // never inside a character

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

using TextLayout = std::int32_t;

// The number of characters: the bytes that are no continuation bytes.
std::size_t utf8CharCount(const std::string& text);
// The byte length of the first count characters; the whole length when
// the text has no more.
std::size_t utf8PrefixBytes(const std::string& text, std::size_t count);
// The byte length of the last character within the first bytes bytes; 0
// for an empty text or when the scan meets a byte 0.
std::size_t utf8LastCharBytes(const std::string& text, std::size_t bytes);

// The text with insert put in at byte offset pos: past the end at the end,
// inside a character at that character's first byte.
std::string utf8Insert(const std::string& text, std::size_t pos, const std::string& insert);

// printf-style formatting into the caller's 1024-byte buffer; a longer
// result is cut at 1023 bytes and back to its last whole character (the
// texts may be nicknames and server texts). The buffer's text.
const char* utf8FormatInto(char (&buffer)[1024], const char* format, std::va_list args);
