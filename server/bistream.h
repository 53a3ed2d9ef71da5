#pragma once
// Reader of binary records over a caller's buffer (see bios). A read that
// would pass the end throws and leaves the cursor where it was; raw reads
// (read, seekg and the one-byte operators) throw biosexception 1, all others
// biosexception 2.
//
//   bistream in(false);
//   in.attach(body, length);
//   unsigned char seat, tile;
//   in >> seat >> tile;
//
// `long` is 4 bytes on the wire whatever the host's width: 32 bits are read
// and widened, with the sign for long and with zeros for unsigned long.

#include "server/agproexception.h"
#include "server/bios.h"

#include <cstdint>
#include <cstring>

class bistream : public bios {
 public:
  explicit bistream(bool bigEndian) : bios(bigEndian, 1) {}

  // Copies n bytes as they are; biosexception 1 when fewer remain.
  void read(char* out, unsigned n) {
    need(n, biosexception::BIOS_READ_ERROR);
    copy(out, n);
  }
  // The same plain copy, but biosexception 2.
  void read_order(char* out, unsigned n) {
    need(n, biosexception::BIOS_BOUND_ERROR);
    copy(out, n);
  }
  // Copies n bytes reversing their order; biosexception 2.
  void read_opposite(char* out, unsigned n) {
    need(n, biosexception::BIOS_BOUND_ERROR);
    for (unsigned i = n; i > 0; --i) out[i - 1] = *m_cursor++;
  }
  // Reads an n-byte number in the stream's byte order into host order;
  // biosexception 2.
  void read_care_endian(char* out, unsigned n) {
    if (IS_SAME_ENDIAN(m_bigEndian)) {
      read_order(out, n);
    } else {
      read_opposite(out, n);
    }
  }

  // Cursor to offset from the beginning, the cursor or the end (seek_dir);
  // biosexception 1 when that lies outside the buffer, the cursor unmoved.
  void seekg(long offset, seek_dir dir) { seek(offset, dir, biosexception::BIOS_READ_ERROR); }

  bistream& operator>>(unsigned char& value) { return raw(value); }
  bistream& operator>>(char& value) { return raw(value); }
  // Any byte but 0 reads as true.
  bistream& operator>>(bool& value) {
    unsigned char byte;
    raw(byte);
    value = byte != 0;
    return *this;
  }
  bistream& operator>>(short& value) { return number(value); }
  bistream& operator>>(unsigned short& value) { return number(value); }
  bistream& operator>>(int& value) { return number(value); }
  bistream& operator>>(unsigned int& value) { return number(value); }
  bistream& operator>>(long& value) {
    std::int32_t wire;
    number(wire);
    value = wire;
    return *this;
  }
  bistream& operator>>(unsigned long& value) {
    std::uint32_t wire;
    number(wire);
    value = wire;
    return *this;
  }
  bistream& operator>>(float& value) { return number(value); }
  bistream& operator>>(long long& value) { return number(value); }

  // Reads a string (length prefix as bostream writes it) into destination.
  // It takes no capacity and adds no terminator: only record readers call
  // it, after checking the length against their cleared field.
  bistream& operator>>(char* destination);

  // Reads a string into a buffer of size bytes, keeping buffer[size - 1]
  // zero. agproexception 2 when size is 0 (nothing read) or when the string
  // is size bytes or longer; the cursor then stands on the last length
  // field read.
  void readcstring(char* buffer, unsigned long size);

  // Reads the length prefix of a string. width receives the size of the
  // last length field read (1, 2 or 4 bytes).
  unsigned long readlength(unsigned& width);

 private:
  void copy(char* out, unsigned n) {
    if (n == 0) return;  // out may be null for an empty copy
    std::memcpy(out, m_cursor, n);
    m_cursor += n;
  }

  template <typename T>
  bistream& raw(T& value) {
    read(reinterpret_cast<char*>(&value), sizeof value);
    return *this;
  }

  template <typename T>
  bistream& number(T& value) {
    read_care_endian(reinterpret_cast<char*>(&value), sizeof value);
    return *this;
  }
};
