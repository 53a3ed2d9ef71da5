/*
 * Checks a string's length prefix before reading the string.
 */
#include "server/RecordFields.h"

void ReadField(bistream& in, char* field, unsigned long size) {
  const long start = in.length();
  unsigned width;
  if (in.readlength(width) >= size) throw biosexception(biosexception::BIOS_BOUND_ERROR);
  // Back to the prefix, which the read parses again.
  in.seekg(start, bios::beg);
  in >> field;
}
