/*
 * Pins down the exact output of the small text functions behind web requests: Base64, MD5, URL
 * encoding and decoding, hex digits and the address check. Most tests run a table of inputs and
 * expected texts through one function. The URL pair is also run against itself on random bytes,
 * and the hex pair over its 16 values. The tests share no state, so their order doesn't matter.
 */
#include "app/http/WebTextHelpers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

// Passes the length along with the pointer, so zero bytes inside the text are encoded instead of
// ending it.
std::string base64Of(const std::string& text) {
  return base64_encode(reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned int>(text.size()));
}

}  // namespace

TEST(WebTextHelpersTest, Base64FollowsTheRfc4648Vectors) {
  const TextCase cases[] = {
      {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},           {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(base64Of(c.input), c.expected) << c.input;
}

TEST(WebTextHelpersTest, Md5FollowsTheRfc1321Vectors) {
  const TextCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(md5_encode(c.input.c_str()), c.expected) << c.input;
  // A null pointer must give the same digest as the empty text.
  EXPECT_EQ(md5_encode(nullptr), md5_encode(""));
}

TEST(WebTextHelpersTest, UrlEncodeKeepsOnlyTheUnreservedFew) {
  // "~" is escaped here although RFC 3986 leaves it unreserved, and a space becomes "+" rather
  // than "%20".
  const TextCase cases[] = {
      {"aZ09-._", "aZ09-._"},
      {"a b", "a+b"},
      {"~", "%7E"},
      {"+/?&=%", "%2B%2F%3F%26%3D%25"},
      {"\xe5\xbc\xa0", "%E5%BC%A0"},
      {std::string("\x00\x7f", 2), "%00%7F"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(url_encode(c.input), c.expected) << c.input;
}

TEST(WebTextHelpersTest, UrlDecodeTurnsOnlyCompleteEscapesIntoBytes) {
  // Decoding is a single pass: in "%25%32" the first escape gives "%" and the second "2", and the
  // resulting "%2" is not looked at again. Incomplete or non-hex escapes are copied unchanged.
  const TextCase cases[] = {
      {"%7E", "~"},       {"%7e", "~"},       {"a+b", "a+b"},   {"%", "%"},
      {"%4", "%4"},       {"%G1", "%G1"},     {"%4g", "%4g"},   {"50%", "50%"},
      {"%25%32", "%2"},   {"%E5%BC%A0", "\xe5\xbc\xa0"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(url_decode(c.input), c.expected) << c.input;
}

TEST(WebTextHelpersTest, UrlDecodeUndoesUrlEncodeOverRandomBytes) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 64);
  for (int round = 0; round < 500; ++round) {
    std::string text(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : text) c = static_cast<char>(byte(random));
    // A space comes back as "+", which decodes to itself: the pair is not
    // symmetric for spaces by definition.
    for (char& c : text) if (c == ' ') c = '!';
    ASSERT_EQ(url_decode(url_encode(text)), text);
  }
}

TEST(WebTextHelpersTest, HexDigitsConvertBothWays) {
  for (short value = 0; value < 16; ++value) {
    const char digit = Dec2HexChar(value);
    EXPECT_EQ(HexChar2Dec(digit), value);
    // tolower leaves 0 to 9 alone, so this adds a new check just for the values 10 to 15.
    EXPECT_EQ(HexChar2Dec(static_cast<char>(std::tolower(digit))), value);
  }
  for (const short outside : {-1, 16, 255}) EXPECT_EQ(Dec2HexChar(outside), 0) << outside;
  // Failure is -1 because 0 is the value of a real digit. "/" sits directly before "0" in ASCII,
  // and "g" and "G" directly after the last hex letters.
  for (const char outside : {'g', 'G', ' ', '\0', '/'}) EXPECT_EQ(HexChar2Dec(outside), -1);
}

TEST(WebTextHelpersTest, CheckIpPortCountsDotsAndColonsOnly) {
  // A text passes with three dots and one colon. The numbers are not range checked, so 999 is
  // accepted, and the port may even be empty; a space is refused.
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"127.0.0.1:8080", true},
      {"999.999.999.999:99999", true},
      {"1.2.3.4:", true},
      {"127.0.0.1", false},
      {"localhost:8080", false},
      {"1.2.3:80", false},
      {"1.2.3.4.5:80", false},
      {"1.2.3.4:80:81", false},
      {"1.2.3.4 :80", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) EXPECT_EQ(check_ip_port(c.text), c.expected) << (c.text ? c.text : "null");
}
