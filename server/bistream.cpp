/*
 * Decodes length-prefixed strings: one byte up to 254, else 0xFF and a 16-bit length, else 0xFFFF
 * and a 32-bit one.
 */
#include "server/bistream.h"

unsigned long bistream::readlength(unsigned& width) {
  unsigned char first;
  *this >> first;
  width = 1;
  if (first != 0xFF) return first;
  unsigned short middle;
  *this >> middle;
  width = 2;
  // Any 16-bit value above 0xFFFD escapes to a 32-bit length.
  if (middle <= 0xFFFD) return middle;
  unsigned long wide;
  *this >> wide;
  width = 4;
  return wide;
}

bistream& bistream::operator>>(char* destination) {
  unsigned width;
  read(destination, static_cast<unsigned>(readlength(width)));
  return *this;
}

void bistream::readcstring(char* buffer, unsigned long size) {
  if (size == 0) throw agproexception(2);
  buffer[size - 1] = 0;
  unsigned width;
  const unsigned long n = readlength(width);
  if (n >= size) {
    // Steps back over the last length field only: after FF 2C 01 (length 300) the cursor stands
    // behind the FF.
    m_cursor -= width;
    throw agproexception(2);
  }
  read(buffer, static_cast<unsigned>(n));
}
