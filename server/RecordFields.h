#pragma once
// The field forms shared by every table record (FrameworkRecords.h,
// MahMessages.h), and the one field list per record from which its reader,
// writer and printer are made.
//
// Records are packed structures: their fields may stand at odd places, so
// the field list names members by pointer and the archives assign them from
// values rather than binding references to them.
//
//   template <template <class> class Archive>
//   RECORD_INLINE void fields(Archive<msgPlay>& ar) {
//     ar("Seat", &msgPlay::Seat);
//     ar("Mah", &msgPlay::Mah);
//   }
//
//   out << play;                      // Seat, then Mah
//   in >> play;                       // cleared, then Seat, then Mah
//   RecordText(play);                 // "Seat=2 Mah=21"
//
// A field list may also hold:
//   ar.counted("CombCount", &R::CombCount, "Combs", &R::Combs);
//       a count, then that many entries of a fixed array; a count above the
//       array's extent throws biosexception 2 on reading and on writing.
//   ar.secret("Password", &R::Password);
//       read and written as any field, never printed.
//   ar.optional_tail();
//       the fields behind it are read only while the body still holds them;
//       the first one missing ends the record, the rest stay cleared.
//   ar.if_more();
//       the same, but a field is missing only when no byte is left: a field
//       that the body cuts short throws.
//
// A count may be signed: a negative count carries no entries. A field type
// may carry a wire form of its own (SelfWiredField: the lobby's bounded
// texts); the archives then leave its reading and writing to it.
//
// Field lists are forced inline (RECORD_INLINE): only then do the archive's
// steps fold into the record's operator, and the stream keeps its cursor in
// a register from one field to the next.
//
// Records whose fields depend on other fields' values keep hand-written
// stream operators; a field list beside them then serves the printer only.

#include "rules/MahTile.h"
#include "server/bistream.h"
#include "server/bostream.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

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

template <class R>
class FieldWriter;

// A type with a field list: the records, and the parts they repeat.
template <class R>
concept FieldRecord = std::is_class_v<R> && requires(FieldWriter<R>& ar) {
  fields(ar);
};

// A field that reads and writes itself and shows as the text it holds.
template <class T>
concept SelfWiredField = requires(T& field, const T& shown, bistream& in, bostream& out) {
  field.read(in);
  shown.write(out);
  shown.text;
};

// The entries a count announces, for an array of N: none for a count below
// one; a count above N is the caller's to refuse.
template <class C>
std::size_t CountedEntries(C n, std::size_t N) {
  return n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), N);
}

// Numbers go through the stream's own operators; a signed byte travels as
// the unsigned byte of the same bits.
template <class T>
using WireNumber = std::conditional_t<std::is_same_v<T, signed char>, unsigned char, T>;

// A packed record may hold a number at any byte, so the archives copy
// numbers in and out of their place and never bind a reference to one.
// Texts, tile lists and inner records are all bytes (alignment 1), so those
// are used in place.
template <class T>
T LoadAt(const void* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
void StoreAt(void* at, const T& value) {
  std::memcpy(at, &value, sizeof value);
}

// An array of numbers wider than a byte, whose entries are copied one by
// one; a char array is a text instead.
template <class T>
consteval bool IsNumberArray() {
  using E = std::remove_extent_t<T>;
  return std::is_array_v<T> && std::is_arithmetic_v<E> && !std::is_same_v<E, char>;
}
template <class T>
constexpr bool kNumberArray = IsNumberArray<T>();

template <class R>
class FieldWriter {
 public:
  FieldWriter(bostream& out, const R& rec) : out_(out), rec_(rec) {}

  template <class T>
  void operator()(const char*, T R::*field) {
    put<T>(&(rec_.*field));
  }
  template <class T>
  void secret(const char* name, T R::*field) {
    (*this)(name, field);
  }
  template <class C, class T, std::size_t N>
  void counted(const char*, C R::*count, const char*, T (R::*items)[N]) {
    const C n = LoadAt<C>(&(rec_.*count));
    if (std::cmp_greater(n, N)) throw biosexception(biosexception::BIOS_BOUND_ERROR);
    put<C>(&n);
    const char* first = reinterpret_cast<const char*>(&(rec_.*items));
    for (C i = 0; i < n; ++i) put<T>(first + i * sizeof(T));
  }
  void optional_tail() {}
  void if_more() {}

 private:
  template <class T>
  void put(const void* at) {
    if constexpr (SelfWiredField<T>) {
      static_cast<const T*>(at)->write(out_);
    } else if constexpr (std::is_arithmetic_v<T>) {
      out_ << static_cast<WireNumber<T>>(LoadAt<T>(at));
    } else if constexpr (kNumberArray<T>) {
      using E = std::remove_extent_t<T>;
      for (std::size_t i = 0; i < std::extent_v<T>; ++i)
        put<E>(static_cast<const char*>(at) + i * sizeof(E));
    } else if constexpr (std::is_array_v<T>) {
      WriteField(out_, *static_cast<const T*>(at));
    } else {
      static_assert(alignof(T) == 1);
      out_ << *static_cast<const T*>(at);
    }
  }

  bostream& out_;
  const R& rec_;
};

// Reads into a record that has been cleared.
template <class R>
class FieldReader {
 public:
  FieldReader(bistream& in, R& rec) : in_(in), rec_(rec) {}

  template <class T>
  void operator()(const char*, T R::*field) {
    if (ended<T>()) return;
    get<T>(&(rec_.*field));
  }
  template <class T>
  void secret(const char* name, T R::*field) {
    (*this)(name, field);
  }
  template <class C, class T, std::size_t N>
  void counted(const char*, C R::*count, const char*, T (R::*items)[N]) {
    if (ended<C>()) return;
    const C n = Pull<C>(in_);
    if (std::cmp_greater(n, N)) throw biosexception(biosexception::BIOS_BOUND_ERROR);
    StoreAt(&(rec_.*count), n);
    char* first = reinterpret_cast<char*>(&(rec_.*items));
    for (C i = 0; i < n; ++i) get<T>(first + i * sizeof(T));
  }
  void optional_tail() { optional_ = true; }
  void if_more() {
    optional_ = true;
    whole_ = false;
  }

 private:
  // Behind optional_tail: true once a field finds fewer bytes than its
  // smallest form (a number's width, a string's length byte); behind
  // if_more, once no byte is left.
  template <class T>
  bool ended() {
    if (!optional_) return false;
    constexpr bool single = std::is_array_v<T> || SelfWiredField<T>;
    const long least = whole_ && !single ? static_cast<long>(sizeof(T)) : 1;
    if (in_.avail() < least) ended_ = true;
    return ended_;
  }
  template <class T>
  void get(void* at) {
    if constexpr (SelfWiredField<T>) {
      static_cast<T*>(at)->read(in_);
    } else if constexpr (std::is_arithmetic_v<T>) {
      StoreAt(at, static_cast<T>(Pull<WireNumber<T>>(in_)));
    } else if constexpr (kNumberArray<T>) {
      using E = std::remove_extent_t<T>;
      for (std::size_t i = 0; i < std::extent_v<T>; ++i)
        get<E>(static_cast<char*>(at) + i * sizeof(E));
    } else if constexpr (std::is_array_v<T>) {
      ReadField(in_, *static_cast<T*>(at));
    } else {
      static_assert(alignof(T) == 1);
      in_ >> *static_cast<T*>(at);
    }
  }

  bistream& in_;
  R& rec_;
  bool optional_ = false;
  bool whole_ = true;
  bool ended_ = false;
};

// One line of name=value pairs, for transcripts and logs: numbers in
// decimal, texts in quotes (bytes outside printable ASCII as \xNN), lists
// and arrays in brackets, inner records in braces.
template <class R>
class FieldPrinter {
 public:
  FieldPrinter(std::string& text, const R& rec) : text_(text), rec_(rec) {}

  template <class T>
  void operator()(const char* name, T R::*field) {
    label(name);
    show<T>(&(rec_.*field));
  }
  void secret(const char* name, auto R::*) {
    label(name);
    text_ += "<hidden>";
  }
  template <class C, class T, std::size_t N>
  void counted(const char* countName, C R::*count, const char* itemsName, T (R::*items)[N]) {
    const C n = LoadAt<C>(&(rec_.*count));
    label(countName);
    show<C>(&n);
    label(itemsName);
    text_ += '[';
    const char* first = reinterpret_cast<const char*>(&(rec_.*items));
    for (std::size_t i = 0; i < CountedEntries(n, N); ++i) {
      if (i > 0) text_ += ' ';
      show<T>(first + i * sizeof(T));
    }
    text_ += ']';
  }
  void optional_tail() {}
  void if_more() {}

 private:
  void label(const char* name) {
    if (!text_.empty() && text_.back() != '{') text_ += ' ';
    text_ += name;
    text_ += '=';
  }
  template <class T>
  void show(const void* at) {
    if constexpr (SelfWiredField<T>) {
      text(static_cast<const T*>(at)->text);
    } else if constexpr (std::is_arithmetic_v<T>) {
      const T value = LoadAt<T>(at);
      if constexpr (sizeof(T) == 1) {
        text_ += std::to_string(static_cast<int>(value));
      } else {
        text_ += std::to_string(value);
      }
    } else if constexpr (kNumberArray<T>) {
      using E = std::remove_extent_t<T>;
      text_ += '[';
      for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
        if (i > 0) text_ += ' ';
        show<E>(static_cast<const char*>(at) + i * sizeof(E));
      }
      text_ += ']';
    } else if constexpr (std::is_array_v<T>) {
      text(*static_cast<const T*>(at));
    } else {
      static_assert(alignof(T) == 1);
      inner(*static_cast<const T*>(at));
    }
  }
  template <class T>
  void inner(const T& rec) {
    text_ += '{';
    FieldPrinter<T> ar(text_, rec);
    fields(ar);
    text_ += '}';
  }
  template <std::size_t Bound>
  void inner(const MahList<Bound>& list) {
    text_ += '[';
    for (std::size_t i = 0; i < std::min<std::size_t>(list.count, Bound); ++i) {
      if (i > 0) text_ += ' ';
      text_ += std::to_string(static_cast<int>(list.mahs[i]));
    }
    text_ += ']';
  }
  template <std::size_t N>
  void text(const char (&field)[N]) {
    static constexpr char hex[] = "0123456789ABCDEF";
    text_ += '"';
    for (const char* c = field; c != field + N && *c != '\0'; ++c) {
      const auto byte = static_cast<unsigned char>(*c);
      if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
        text_ += "\\x";
        text_ += hex[byte >> 4];
        text_ += hex[byte & 15];
      } else {
        text_ += *c;
      }
    }
    text_ += '"';
  }

  std::string& text_;
  const R& rec_;
};

template <FieldRecord R>
RECORD_INLINE bostream& operator<<(bostream& out, const R& rec) {
  FieldWriter<R> ar(out, rec);
  fields(ar);
  return out;
}

// Clears the record, then reads its fields in order; a record whose reading
// threw is never used.
template <FieldRecord R>
RECORD_INLINE bistream& operator>>(bistream& in, R& rec) {
  rec = R{};
  FieldReader<R> ar(in, rec);
  fields(ar);
  return in;
}

// The record as one line of name=value pairs.
template <FieldRecord R>
std::string RecordText(const R& rec) {
  std::string text;
  FieldPrinter<R> ar(text, rec);
  fields(ar);
  return text;
}
