/*
 * Pins down the byte format of the server's streams and what happens at the edges of a buffer. The
 * two large tests run tables of cases: each case gets a fresh stream attached to its own bytes,
 * its action runs under OutcomeOf, and then the outcome and the cursor are compared, with the
 * buffer as well for writers. The remaining tests send values out through a bostream and mostly
 * read them back through a bistream, which works when both have the same byte order flag.
 */
#include "server/bistream.h"
#include "server/bostream.h"
#include "tests/server/StreamTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// The head is taken by value, so a case can pass a braced list and get back the extended copy.
Bytes Concat(Bytes head, const std::string& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct ReaderCase {
  const char* what;
  Bytes input;
  // An action may hold expectations of its own about the value read; the table loop checks just
  // the outcome and the cursor.
  std::function<void(bistream&)> act;
  Outcome outcome;
  // It matters after a failure too: a number short of bytes consumes nothing, while a string whose
  // body is short has already consumed its prefix.
  long cursor;  // where the cursor stands afterwards
};

TEST(StreamTest, ReaderEdgeCases) {
  // Shared by the string cases through reference captures, which holds because the cases run
  // inside this function.
  char text[400];
  auto readString = [&](bistream& in) {
    // Cleared first so that text left by an earlier case cannot satisfy a comparison.
    std::memset(text, 0, sizeof text);
    in >> text;
  };
  // A string starts with a one-byte length. FF announces a 16-bit length instead, and the 16-bit
  // values FFFE and FFFF announce a 32-bit one, so FF FE FF 3 0 0 0 "xyz" takes 1 + 2 + 4 + 3 = 10
  // bytes. FF FD FF is a plain length of 65533, and with no body behind it the read fails at
  // cursor 3. When readcstring refuses a length, the cursor stays in front of the length field
  // that was too large: at 0, at 1 after FF, or at 3 after FF FF FF.
  const ReaderCase cases[] = {
      {"an empty string is the byte 00", {0x00},
       [&](bistream& in) { readString(in); EXPECT_STREQ(text, ""); }, Outcome::Ok, 1},
      {"a one-byte prefix", Concat({0x03}, "abc"),
       [&](bistream& in) { readString(in); EXPECT_STREQ(text, "abc"); }, Outcome::Ok, 4},
      {"FF FE FF escapes to a 32-bit length", Concat({0xFF, 0xFE, 0xFF, 3, 0, 0, 0}, "xyz"),
       [&](bistream& in) { readString(in); EXPECT_STREQ(text, "xyz"); }, Outcome::Ok, 10},
      {"FF FF FF escapes to a 32-bit length", Concat({0xFF, 0xFF, 0xFF, 2, 0, 0, 0}, "pq"),
       [&](bistream& in) { readString(in); EXPECT_STREQ(text, "pq"); }, Outcome::Ok, 9},
      {"FF FD FF is a 16-bit length", {0xFF, 0xFD, 0xFF},
       [&](bistream& in) { readString(in); }, Outcome::Bios1, 3},
      {"a string longer than the body", Concat({0x05}, "ab"),
       [&](bistream& in) { readString(in); }, Outcome::Bios1, 1},
      {"a 4-byte number with 3 bytes left", {1, 2, 3},
       [](bistream& in) { int v; in >> v; }, Outcome::Bios2, 0},
      {"4 raw bytes with 3 bytes left", {1, 2, 3},
       [](bistream& in) { char raw[4]; in.read(raw, 4); }, Outcome::Bios1, 0},
      {"a one-byte read at the end", {},
       [](bistream& in) { unsigned char v; in >> v; }, Outcome::Bios1, 0},
      {"read_order short of bytes", {1},
       [](bistream& in) { char raw[2]; in.read_order(raw, 2); }, Outcome::Bios2, 0},
      {"read_opposite reverses", {1, 2, 3},
       [](bistream& in) {
         char raw[3];
         in.read_opposite(raw, 3);
         EXPECT_EQ(Bytes(raw, raw + 3), (Bytes{3, 2, 1}));
       }, Outcome::Ok, 3},
      {"read_opposite short of bytes", {1, 2},
       [](bistream& in) { char raw[3]; in.read_opposite(raw, 3); }, Outcome::Bios2, 0},
      {"258 stands as 02 01 00 00", {2, 1, 0, 0},
       [](bistream& in) { unsigned int v; in >> v; EXPECT_EQ(v, 258u); }, Outcome::Ok, 4},
      {"2- and 4-byte numbers are little-endian", {0xFE, 0xFF, 0x34, 0x12, 0xFC, 0xFF, 0xFF, 0xFF},
       [](bistream& in) {
         short s;
         unsigned short us;
         int i;
         in >> s >> us >> i;
         // The bytes FE FF make 0xFFFE, which is -2 as a signed 16-bit number.
         EXPECT_EQ(s, -2);
         EXPECT_EQ(us, 0x1234);
         EXPECT_EQ(i, -4);
       }, Outcome::Ok, 8},
      {"an 8-byte number with 4 bytes left", {1, 2, 3, 4},
       [](bistream& in) { long long v; in >> v; }, Outcome::Bios2, 0},
      {"long takes 4 bytes and widens with the sign", {0xFB, 0xFF, 0xFF, 0xFF},
       [](bistream& in) { long v; in >> v; EXPECT_EQ(v, -5L); }, Outcome::Ok, 4},
      {"unsigned long takes 4 bytes and widens with zeros", {0xFB, 0xFF, 0xFF, 0xFF},
       [](bistream& in) { unsigned long v; in >> v; EXPECT_EQ(v, 0xFFFFFFFBul); }, Outcome::Ok, 4},
      {"long long takes 8 bytes", {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](bistream& in) { long long v; in >> v; EXPECT_EQ(v, -2LL); }, Outcome::Ok, 8},
      {"float takes 4 bytes", {0x00, 0x00, 0xC0, 0x3F},
       [](bistream& in) { float v; in >> v; EXPECT_EQ(v, 1.5f); }, Outcome::Ok, 4},
      {"any byte but 0 is a true bool", {0x02, 0x00},
       [](bistream& in) {
         bool a, b;
         in >> a >> b;
         EXPECT_TRUE(a);
         EXPECT_FALSE(b);
       }, Outcome::Ok, 2},
      {"readcstring of size 10 takes 9 characters", Concat({9}, "123456789"),
       [&](bistream& in) {
         // Filled with 'x' so that the tenth byte shows whether readcstring wrote the terminator
         // itself.
         std::memset(text, 'x', 10);
         in.readcstring(text, 10);
         EXPECT_EQ(std::string(text, 10), std::string("123456789") + '\0');
       }, Outcome::Ok, 10},
      {"readcstring of size 10 refuses 10 characters", Concat({10}, "1234567890"),
       [&](bistream& in) { in.readcstring(text, 10); }, Outcome::Agpro2, 0},
      {"readcstring refuses 300 characters on the 16-bit length", Concat({0xFF, 0x2C, 0x01}, std::string(300, 'a')),
       [&](bistream& in) { in.readcstring(text, 10); }, Outcome::Agpro2, 1},
      {"readcstring refuses a 32-bit length on it", {0xFF, 0xFF, 0xFF, 20, 0, 0, 0},
       [&](bistream& in) { in.readcstring(text, 10); }, Outcome::Agpro2, 3},
      {"readcstring of size 0 reads nothing", {0},
       [&](bistream& in) { in.readcstring(text, 0); }, Outcome::Agpro2, 0},
      {"readcstring of a string longer than the body", Concat({4}, "ab"),
       [&](bistream& in) { in.readcstring(text, 10); }, Outcome::Bios1, 1},
      {"seekg(0, end) stands at the end", {1, 2, 3},
       [](bistream& in) { in.seekg(0, bios::end); EXPECT_EQ(in.avail(), 0); }, Outcome::Ok, 3},
      {"seekg(1, end) is outside", {1, 2, 3},
       [](bistream& in) { in.seekg(1, bios::end); }, Outcome::Bios1, 0},
      {"seekg before the beginning", {1, 2, 3},
       [](bistream& in) { in.seekg(-1, bios::beg); }, Outcome::Bios1, 0},
      {"seekg from the cursor", {1, 2, 3},
       [](bistream& in) { unsigned char v; in >> v; in.seekg(2, bios::cur); }, Outcome::Ok, 3},
      {"seekg far out from the cursor", {1, 2, 3},
       [](bistream& in) { in.seekg(1, bios::cur); in.seekg(LONG_MIN, bios::cur); }, Outcome::Bios1, 1},
      {"seekg in an unknown direction moves nothing", {1, 2, 3},
       [](bistream& in) { in.seekg(2, static_cast<bios::seek_dir>(7)); }, Outcome::Ok, 0},
  };
  for (const ReaderCase& c : cases) {
    // A copy, because attach takes a pointer to writable bytes and the case is const.
    Bytes input = c.input;
    bistream in(false);
    in.attach(reinterpret_cast<char*>(input.data()), static_cast<long>(input.size()));
    // OutcomeOf absorbs the stream's exception, so the cursor can still be examined on the next
    // line.
    EXPECT_EQ(OutcomeOf([&] { c.act(in); }), c.outcome) << c.what;
    // For a reader, length() is the number of bytes consumed, which is the cursor position.
    EXPECT_EQ(in.length(), c.cursor) << c.what;
  }
}

struct WriterCase {
  const char* what;
  // How many bytes of the larger buffer the stream is told it may use.
  long room;
  std::function<void(bostream&)> act;
  Outcome outcome;
  Bytes written;  // the buffer's first bytes afterwards (the rest stays 0xEE)
};

TEST(StreamTest, WriterEdgeCases) {
  // A write that does not fit leaves nothing behind: "abc" needs 1 + 3 = 4 bytes, so with room for
  // 3 not even the prefix appears. The case of mixed numbers fills its room exactly, 1 + 2 + 2 + 4
  // + 4 + 8 = 21 bytes.
  const WriterCase cases[] = {
      {"one byte into a full buffer", 0,
       [](bostream& out) { out << static_cast<unsigned char>(1); }, Outcome::Bios2, {}},
      {"a 4-byte number into 3 bytes writes nothing", 3,
       [](bostream& out) { out << 7; }, Outcome::Bios2, {}},
      {"a string that does not fit writes no prefix", 3,
       [](bostream& out) { out << "abc"; }, Outcome::Bios2, {}},
      {"an empty string is the byte 00", 1, [](bostream& out) { out << ""; }, Outcome::Ok, {0}},
      {"numbers are little-endian", 21,
       [](bostream& out) {
         out << static_cast<unsigned char>(0xAB) << static_cast<short>(-2)
             << static_cast<unsigned short>(0x1234) << 258 << 0x01020304u << -2LL;
       }, Outcome::Ok,
       {0xAB, 0xFE, 0xFF, 0x34, 0x12, 2, 1, 0, 0, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"unsigned long sends the low 32 bits", 8,
       [](bostream& out) { out << 0x100000005ul << static_cast<unsigned long>(-5L); }, Outcome::Ok,
       {5, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF}},
      {"write_opposite reverses", 3,
       [](bostream& out) { out.write_opposite("\x01\x02\x03", 3); }, Outcome::Ok, {3, 2, 1}},
      {"seekp(1, end) is outside", 2, [](bostream& out) { out.seekp(1, bios::end); }, Outcome::Bios2, {}},
      {"seekp back overwrites", 2,
       [](bostream& out) {
         // This writes 01 01; stepping back one byte lets the 9 replace the second 01 and leaves
         // the length at 2.
         out << static_cast<unsigned short>(0x0101);
         out.seekp(-1, bios::cur);
         out << static_cast<unsigned char>(9);
       }, Outcome::Ok, {1, 9}},
  };
  for (const WriterCase& c : cases) {
    // Larger than the largest room, 21, and filled with a marker, so a write past the room changes
    // a byte that the comparison covers.
    Bytes buffer(32, 0xEE);
    bostream out(false);
    out.attach(reinterpret_cast<char*>(buffer.data()), c.room);
    const Outcome outcome = OutcomeOf([&] { c.act(out); });
    EXPECT_EQ(outcome, c.outcome) << c.what;
    // The list of expected bytes doubles as the expected length, so after a failed write both have
    // to be empty.
    EXPECT_EQ(out.length(), static_cast<long>(c.written.size())) << c.what;
    Bytes expected = c.written;
    // Pads the expectation with the marker, so the whole buffer is compared and not just the
    // written part.
    expected.resize(buffer.size(), 0xEE);
    EXPECT_EQ(Hex(buffer), Hex(expected)) << c.what;
  }
}

TEST(StreamTest, BigEndianFlagReversesNumbers) {
  Bytes buffer(6);
  bostream out(true);
  out.attach(reinterpret_cast<char*>(buffer.data()), 6);
  // 258 is 0x00000102, so with the flag set it goes out as 00 00 01 02.
  out << 258 << static_cast<short>(0x0102);
  EXPECT_EQ(Hex(buffer), "00 00 01 02 01 02");
  // The reader needs the same flag as the writer, or it would take the bytes in the opposite
  // order.
  bistream in(true);
  in.attach(reinterpret_cast<char*>(buffer.data()), 6);
  int i;
  short s;
  in >> i >> s;
  EXPECT_EQ(i, 258);
  EXPECT_EQ(s, 0x0102);
}

// A long travels as its low 32 bits, so what comes back depends on the type that reads it.
// 0xFFFFFFFF returns as -1 in a long and unchanged in an unsigned long, and 0x123456789 loses its
// top digit and returns as 0x23456789 in both.
TEST(StreamTest, LongRoundTrips) {
  const struct {
    long written;
    long asLong;
    unsigned long asUnsigned;
  } cases[] = {
      {-1, -1, 0xFFFFFFFFul},
      {-5, -5, 0xFFFFFFFBul},
      {INT_MIN, INT_MIN, 0x80000000ul},
      {INT_MAX, INT_MAX, 0x7FFFFFFFul},
      {0xFFFFFFFFl, -1, 0xFFFFFFFFul},
      {0x123456789l, 0x23456789, 0x23456789ul},
  };
  for (const auto& c : cases) {
    char buffer[8];
    bostream out(false);
    out.attach(buffer, 8);
    // Written twice so that the same four bytes can be read once as signed and once as unsigned.
    out << static_cast<unsigned long>(c.written) << static_cast<unsigned long>(c.written);
    // The reads below take eight bytes, so the test stops here if fewer were written.
    ASSERT_EQ(out.length(), 8);
    bistream in(false);
    in.attach(buffer, 8);
    long asLong;
    unsigned long asUnsigned;
    in >> asLong >> asUnsigned;
    EXPECT_EQ(asLong, c.asLong) << c.written;
    EXPECT_EQ(asUnsigned, c.asUnsigned) << c.written;
  }
}

// The lengths sit on both sides of each change of form. 254 is the last to fit one byte, since FF
// is the escape, and 65533 is the last to fit 16 bits, since FFFE and FFFF lead to the 32-bit
// form.
TEST(StreamTest, StringPrefixSizes) {
  const struct {
    std::size_t n;
    Bytes prefix;
  } cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  // The longest case needs 7 + 65534 = 65541 bytes, and its text read back needs 65535 with the
  // terminator.
  std::vector<char> buffer(70000);
  std::vector<char> back(70000);
  for (const auto& c : cases) {
    const std::string text(c.n, 'm');
    bostream out(false);
    out.attach(buffer.data(), static_cast<long>(buffer.size()));
    out << text.c_str();
    EXPECT_EQ(out.length(), static_cast<long>(c.prefix.size() + c.n)) << c.n;
    EXPECT_EQ(Hex(reinterpret_cast<unsigned char*>(buffer.data()), c.prefix.size()), Hex(c.prefix))
        << c.n;

    bistream in(false);
    // Attached to exactly the bytes written, so avail() of 0 afterwards proves that prefix and
    // text were consumed whole.
    in.attach(buffer.data(), out.length());
    // The comparison below reads up to the first zero, so bytes of an earlier round must not
    // remain.
    std::fill(back.begin(), back.end(), 0);
    in >> back.data();
    EXPECT_EQ(in.avail(), 0) << c.n;
    EXPECT_EQ(std::string(back.data()), text) << c.n;
  }
}

TEST(StreamTest, ConstructionAndAttach) {
  bostream out(false);
  bistream in(true);
  EXPECT_EQ(out.mode(), 2);
  EXPECT_EQ(in.mode(), 1);
  EXPECT_EQ(bios(false).mode(), 0);
  EXPECT_TRUE(in.bigendian());
  EXPECT_EQ(out.avail(), 0);
  // A stream with no buffer attached has no room, and even an empty string needs one byte for its
  // prefix.
  EXPECT_EQ(OutcomeOf([&] { out << ""; }), Outcome::Bios2);
  char buffer[5];
  out.attach(buffer, 5);
  // An int takes four of the five bytes, which leaves one available.
  out << 1;
  EXPECT_EQ(out.length(), 4);
  EXPECT_EQ(out.avail(), 1);
  // The opposite of the host's own byte order can never count as the same.
  EXPECT_FALSE(IS_SAME_ENDIAN(!IS_BIGENDIAN()));
  EXPECT_TRUE(IS_SAME_ENDIAN(false));  // every host the program targets is little-endian
}

}  // namespace
