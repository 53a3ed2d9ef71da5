#pragma once
// The field forms shared by every table record (FrameworkRecords.h,
// MahMessages.h). Records are packed structures: their fields may stand at
// odd places, so readers assign them from values rather than binding
// references to them.
//
//   rec.Seat = Pull<unsigned char>(in);
//   ReadField(in, rec.NickName);      // a string into a char[64]
//   WriteField(out, rec.NickName);
//   in >> rec.Hands;                  // a tile list into a MahList<21>

#include "rules/MahTile.h"
#include "server/bistream.h"
#include "server/bostream.h"

#include <algorithm>
#include <cstddef>

// The next number of the stream, of type T.
template <typename T>
T Pull(bistream& in) {
  T value{};
  in >> value;
  return value;
}

// Reads a string into a cleared field of size bytes. A string of size bytes
// or more would leave no room for the terminator: biosexception 2, with
// nothing copied.
void ReadField(bistream& in, char* field, unsigned long size);

template <std::size_t N>
void ReadField(bistream& in, char (&field)[N]) {
  ReadField(in, field, N);
}

// Writes a string field. A field without a terminator would hold a string as
// long as the field, which no reader takes: biosexception 2, nothing
// written.
template <std::size_t N>
void WriteField(bostream& out, const char (&field)[N]) {
  if (std::find(field, field + N, '\0') == field + N) {
    throw biosexception(biosexception::BIOS_BOUND_ERROR);
  }
  out << static_cast<const char*>(field);
}

// A list of tiles (or of dice or seats) of at most Bound entries: a count and
// an array one longer than the bound, so that a cleared list is also
// zero-terminated. On the wire: the count byte, then the entries.
template <std::size_t Bound>
struct MahList {
  static_assert(Bound < 255, "a list's count is one byte below the escape");

  unsigned char count;
  unsigned char mahs[Bound + 1];  // directly behind count: no gap between unsigned chars

  // The first Bound tiles of the list; the rest of the array cleared.
  void assign(const MAHS& list) {
    count = static_cast<unsigned char>(std::min(list.size(), Bound));
    std::fill(std::copy_n(list.begin(), count, mahs), std::end(mahs), 0);
  }
  MAHS to_mahs() const { return MAHS(mahs, mahs + std::min<std::size_t>(count, Bound)); }
};

// The list and meld operators are forced inline: they run for every meld of
// a seat record, and only inline does the caller's stream keep its cursor in
// a register instead of in memory from one field to the next.
#define RECORD_INLINE [[gnu::always_inline]] inline

// A count above the bound would read past the array: biosexception 2.
template <std::size_t Bound>
RECORD_INLINE bostream& operator<<(bostream& out, const MahList<Bound>& list) {
  if (list.count > Bound) throw biosexception(biosexception::BIOS_BOUND_ERROR);
  // The count byte and the entries stand in memory as on the wire.
  out.write(reinterpret_cast<const char*>(&list.count), 1u + list.count);
  return out;
}

// A count above the bound: biosexception 2. The list must be cleared
// before, as record readers clear their record.
template <std::size_t Bound>
RECORD_INLINE bistream& operator>>(bistream& in, MahList<Bound>& list) {
  const unsigned char n = Pull<unsigned char>(in);
  if (n > Bound) throw biosexception(biosexception::BIOS_BOUND_ERROR);
  in.read(reinterpret_cast<char*>(list.mahs), n);
  list.count = n;
  return in;
}
