#pragma once
// Base of the binary reader bistream and the writer bostream: a window over a
// buffer that the caller owns. A stream never allocates and never copies its
// buffer; it is a small value on the caller's stack.
//
//   char body[16];
//   bostream out(false);
//   out.attach(body, sizeof body);
//   out << static_cast<unsigned int>(258);   // 02 01 00 00
//
// Every stream of the system is made with the byte-order flag false: the
// wire is little-endian.

#include "server/biosexception.h"

#include <bit>

// True when the host stores multi-byte numbers with the high byte first.
// The build targets are known when the program is compiled, so this is too.
constexpr bool IS_BIGENDIAN() { return std::endian::native == std::endian::big; }

// True when the host's byte order is the one asked for (true: big-endian).
constexpr bool IS_SAME_ENDIAN(bool bigEndian) { return IS_BIGENDIAN() == bigEndian; }

class bios {
 public:
  enum seek_dir { beg = 0, cur = 1, end = 2 };

  // No buffer yet; mode 0. bigEndian is the byte order of numbers in the
  // buffer.
  explicit bios(bool bigEndian) : m_bigEndian(bigEndian) {}

  // The stream works on size bytes from buffer on; the cursor stands at the
  // beginning. The buffer stays the caller's.
  void attach(char* buffer, long size) {
    m_begin = m_cursor = buffer;
    m_end = buffer + size;
  }

  // Bytes between the cursor and the end of the buffer.
  long avail() const { return m_end - m_cursor; }
  // Bytes between the beginning of the buffer and the cursor: what has been
  // written or read so far.
  long length() const { return m_cursor - m_begin; }

  // 1 for a reader, 2 for a writer, 0 for a bare bios.
  int mode() const { return m_mode; }
  bool bigendian() const { return m_bigEndian; }

 protected:
  bios(bool bigEndian, int mode) : m_mode(mode), m_bigEndian(bigEndian) {}

  // Throws code unless n bytes remain behind the cursor.
  void need(unsigned long n, biosexception::BIOSEXCEPTION_CODE code) const {
    if (n > static_cast<unsigned long>(avail())) throw biosexception(code);
  }

  // Moves the cursor to base + offset. The new place is computed as an
  // index and checked before it becomes a pointer, so no pointer outside the
  // buffer ever exists; on failure the cursor stays where it was. Directions
  // other than the three of seek_dir move nothing.
  void seek(long offset, int dir, biosexception::BIOSEXCEPTION_CODE code);

  char* m_begin = nullptr;
  char* m_cursor = nullptr;
  char* m_end = nullptr;
  int m_mode = 0;
  bool m_bigEndian;
};
