#include "server/bostream.h"

bostream& bostream::operator<<(const char* text) {
  const std::size_t n = std::strlen(text);
  if (n > UINT32_MAX) throw biosexception(biosexception::BIOS_BOUND_ERROR);
  const unsigned prefix = n <= 254 ? 1 : n <= 0xFFFD ? 3 : 7;
  // The whole string is checked at once, so a string that does not fit
  // leaves no partial prefix behind.
  need(prefix + n, biosexception::BIOS_BOUND_ERROR);
  if (prefix == 1) {
    *this << static_cast<unsigned char>(n);
  } else if (prefix == 3) {
    *this << static_cast<unsigned char>(0xFF) << static_cast<unsigned short>(n);
  } else {
    *this << static_cast<unsigned char>(0xFF) << static_cast<unsigned short>(0xFFFF)
          << static_cast<unsigned int>(n);
  }
  write(text, static_cast<unsigned>(n));
  return *this;
}
