/*
 * Converts request texts between plain, Base64, URL-encoded and digest forms, and checks the shape
 * of an address with a port. The URL functions share the two hex digit helpers, whose results for
 * bad input (0 and -1) differ. Encoding and decoding are not exact opposites: a space is written
 * as "+", but "+" is not turned back into a space.
 */
#include "app/http/WebTextHelpers.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr char BASE64_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// "~" is not in the kept set and so becomes "%7E".
bool keptByUrlEncode(unsigned char byte) {
  return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_';
}

}  // namespace

std::string base64_encode(const unsigned char* data, unsigned int length) {
  std::string out;
  // Rounds up to whole groups of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((length + 2) / 3 * 4);
  for (unsigned int at = 0; at < length; at += 3) {
    const unsigned int left = length - at;
    // Packs up to three bytes into 24 bits, with zeros for those missing, and reads them back as
    // four 6-bit indexes. "Ma" gives 0x4D6100, the indexes 19, 22 and 4, and so "TWE=".
    const unsigned int bits = (data[at] << 16) | (left > 1 ? data[at + 1] << 8 : 0) |
                              (left > 2 ? data[at + 2] : 0);
    out += BASE64_ALPHABET[(bits >> 18) & 0x3f];
    out += BASE64_ALPHABET[(bits >> 12) & 0x3f];
    out += left > 1 ? BASE64_ALPHABET[(bits >> 6) & 0x3f] : '=';
    out += left > 2 ? BASE64_ALPHABET[bits & 0x3f] : '=';
  }
  return out;
}

std::string url_encode(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Unsigned, because isalnum is undefined for negative values and the shift below must yield 0
    // to 15.
    const auto byte = static_cast<unsigned char>(c);
    if (keptByUrlEncode(byte)) {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += Dec2HexChar(static_cast<short>(byte >> 4));
      out += Dec2HexChar(static_cast<short>(byte & 0x0f));
    }
  }
  return out;
}

std::string url_decode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie inside the text, so a trailing "%4" is copied as it stands.
    const bool escape = text[at] == '%' && at + 2 < text.size();
    const short high = escape ? HexChar2Dec(text[at + 1]) : -1;
    const short low = high >= 0 ? HexChar2Dec(text[at + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>((high << 4) | low);
      at += 2;
    } else {
      // After a bad escape only the "%" is copied here; the characters behind it are examined on
      // the next turns, so "%%41" gives "%A".
      out += text[at];
    }
  }
  return out;
}

char Dec2HexChar(short value) {
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 15) return static_cast<char>('A' + value - 10);
  return 0;
}

short HexChar2Dec(char digit) {
  if (digit >= '0' && digit <= '9') return static_cast<short>(digit - '0');
  if (digit >= 'a' && digit <= 'f') return static_cast<short>(digit - 'a' + 10);
  if (digit >= 'A' && digit <= 'F') return static_cast<short>(digit - 'A' + 10);
  return -1;
}

std::string md5_encode(const char* text) {
  const char* bytes = text ? text : "";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // When the digest fails the result is the empty text, not 32 digits.
  if (!EVP_Digest(bytes, std::strlen(bytes), digest, &size, EVP_md5(), nullptr)) return {};
  std::string out;
  // Two digits and the terminating 0 that snprintf writes.
  char hex[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    out += hex;
  }
  return out;
}

bool check_ip_port(const char* text) {
  if (!text) return false;
  int dots = 0;
  int colons = 0;
  for (const char* c = text; *c; ++c) {
    if (*c == '.') {
      ++dots;
    } else if (*c == ':') {
      ++colons;
    } else if (!std::isdigit(static_cast<unsigned char>(*c))) {
      // A host name fails here at its first letter, and so does a blank.
      return false;
    }
  }
  return dots == 3 && colons == 1;
}
