#pragma once
// Reading a UI-event record, which comes from another component: the
// record is copied out of the caller's bytes whole, and a text field is read
// up to its terminator, a field without one ending at its last byte, so a
// reader never runs past its field.
//
//   auto record = ReadEvent<EventCards>(bytes);   // bytes need not be aligned
//   FieldKey(record.key, sizeof record.key);    // a 64-byte key field
//   FieldText(record.text, sizeof record.text); // UTF-8 cut to whole characters

#include "app/bridge/UtfText.h"

#include <cstddef>
#include <cstring>
#include <string>

// The record, copied out of the caller's bytes.
template <class Record>
Record ReadEvent(const char* bytes) {
  Record out;
  std::memcpy(out.data(), bytes, sizeof out);
  return out;
}

// Copies the answer back into the caller's record: the get events answer
// in place.
template <class Record>
void WriteEventBack(const char* bytes, const Record& answer) {
  std::memcpy(const_cast<char*>(bytes), answer.data(), sizeof answer);
}

// The key in the field, cut at the field's end without a terminator.
inline std::string FieldKey(const char* field, std::size_t width) {
  return std::string(field, strnlen(field, width));
}

// The UTF-8 text in the field; one that fills it without a terminator is
// cut back to its last whole character.
inline std::string FieldText(const char* field, std::size_t width) {
  const std::size_t n = strnlen(field, width);
  return std::string(field, n == width ? UtfText::wholePrefixBytes({field, n}, n) : n);
}
