#pragma once
// Writer of binary records over a caller's buffer (see bios). Every
// operation checks the room first: when it throws biosexception 2 it has
// written nothing.
//
//   char body[2];
//   bostream out(false);
//   out.attach(body, sizeof body);
//   out << seat << tile;             // one byte each
//   send(body, out.length());
//
// Numbers go out in the stream's byte order. `long` is 4 bytes on the wire
// whatever the host's width: the unsigned long writer sends the low 32 bits.
// There is no writer for float, bool, char or unsigned long long; records
// send those as unsigned char or through write_care_endian.

#include "server/bios.h"

#include <cstdint>
#include <cstring>

class bostream : public bios {
 public:
  explicit bostream(bool bigEndian) : bios(bigEndian, 2) {}

  // Copies n bytes as they are.
  void write(const char* data, unsigned n) {
    need(n, biosexception::BIOS_BOUND_ERROR);
    copy(data, n);
  }
  // The same plain copy.
  void write_order(const char* data, unsigned n) { write(data, n); }
  // Copies n bytes, the last source byte first.
  void write_opposite(const char* data, unsigned n) {
    need(n, biosexception::BIOS_BOUND_ERROR);
    for (unsigned i = n; i > 0; --i) *m_cursor++ = data[i - 1];
  }
  // Writes an n-byte number held in host order so that it stands in the
  // stream's byte order.
  void write_care_endian(const char* data, unsigned n) {
    if (IS_SAME_ENDIAN(m_bigEndian)) {
      write(data, n);
    } else {
      write_opposite(data, n);
    }
  }

  // Cursor to offset from the beginning, the cursor or the end (seek_dir);
  // biosexception 2 when that lies outside the buffer, the cursor unmoved.
  void seekp(long offset, seek_dir dir) { seek(offset, dir, biosexception::BIOS_BOUND_ERROR); }

  bostream& operator<<(unsigned char value) { return number(value); }
  bostream& operator<<(short value) { return number(value); }
  bostream& operator<<(unsigned short value) { return number(value); }
  bostream& operator<<(int value) { return number(value); }
  bostream& operator<<(unsigned int value) { return number(value); }
  bostream& operator<<(unsigned long value) { return number(static_cast<std::uint32_t>(value)); }
  bostream& operator<<(long long value) { return number(value); }

  // The string up to its terminating zero, behind its length prefix: one
  // byte for 0-254 characters; 0xFF and 16 bits up to 0xFFFD; 0xFF, 0xFFFF
  // and 32 bits beyond. No terminator is written.
  bostream& operator<<(const char* text);

 private:
  void copy(const char* data, unsigned n) {
    if (n == 0) return;  // data may be null for an empty copy
    std::memcpy(m_cursor, data, n);
    m_cursor += n;
  }

  template <typename T>
  bostream& number(T value) {
    write_care_endian(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
};
