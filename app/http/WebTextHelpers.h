#pragma once
// Text helpers of the web requests: Base64 and URL encoding, the MD5 hex
// digest of request signatures, and the test for an "a.b.c.d:port" text.
// All are pure functions of their arguments and keep no state.
//
//   std::string query = "name=" + url_encode("张 三");      // "%E5%BC%A0+%E4%B8%89"
//   std::string sign = md5_encode((query + salt).c_str());  // 32 lower-case hex digits

#include <string>

// Standard Base64 (RFC 4648 alphabet), "=" padded to a multiple of four.
std::string base64_encode(const unsigned char* data, unsigned int length);

// Letters, digits, "-", "." and "_" stay; a space becomes "+"; every other
// byte becomes "%" and two upper-case hexadecimal digits.
std::string url_encode(const std::string& text);

// "%" and two hexadecimal digits (either case) become that byte; everything
// else, "+" and a "%" without two digits after it included, is copied.
std::string url_decode(const std::string& text);

// 0-9 give '0'-'9', 10-15 give 'A'-'F', anything else 0.
char Dec2HexChar(short value);
// The value of a hexadecimal digit of either case; -1 for any other character.
short HexChar2Dec(char digit);

// The MD5 digest of the text's bytes up to its terminating 0, as 32
// lower-case hexadecimal digits; a null text digests as the empty text.
std::string md5_encode(const char* text);

// True when the text holds only digits, "." and ":", with exactly three "."
// and one ":"; the values of the numbers are not checked. False for null.
bool check_ip_port(const char* text);
