#pragma once
// Tables of table-record cases: golden bodies written by hand from the
// layouts, malformed bodies, and writers that must refuse their record.
// Each row is type-erased so that one table holds every record.

#include "server/bistream.h"
#include "server/bostream.h"
#include "tests/server/StreamTestUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// ---- bodies by hand: little-endian numbers and length-prefixed strings ----

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes LE(unsigned long long value, int width) {
  Bytes bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  return bytes;
}
inline Bytes U16(unsigned long long value) { return LE(value, 2); }
inline Bytes U32(unsigned long long value) { return LE(value, 4); }
inline Bytes U64(unsigned long long value) { return LE(value, 8); }

// A string in its wire form: one length byte up to 254, else 0xFF and 16 bits.
inline Bytes Str(const std::string& text) {
  const Bytes prefix = text.size() <= 254 ? Bytes{static_cast<unsigned char>(text.size())}
                                          : Bytes{0xFF} + U16(text.size());
  return prefix + Bytes(text.begin(), text.end());
}

// ---- running a record over bytes ----

template <typename R>
Outcome DecodeInto(const Bytes& body, R& rec) {
  Bytes copy = body;  // the stream wants writable bytes
  return OutcomeOf([&] {
    bistream in(false);
    in.attach(reinterpret_cast<char*>(copy.data()), static_cast<long>(copy.size()));
    in >> rec;
  });
}

// Writes the record into a stream that ends at the record's largest body.
template <typename R>
Outcome Encode(const R& rec, Bytes& body) {
  body.assign(R::MAX_BODY, 0);
  long written = 0;
  const Outcome outcome = OutcomeOf([&] {
    bostream out(false);
    out.attach(reinterpret_cast<char*>(body.data()), R::MAX_BODY);
    out << rec;
    written = out.length();
  });
  body.resize(written);
  return outcome;
}

struct GoldenRow {
  std::string what;
  Bytes body;
  // Decodes bytes; with check, also compares the record with the expected one.
  std::function<Outcome(const Bytes&, bool check)> decode;
  // Writes the expected record.
  std::function<Outcome(Bytes&)> encode;
  // Which proper prefixes decode, where the fields behind them are
  // optional; empty: every proper prefix throws.
  std::function<bool(long)> prefixDecodes;
  // False where the body is shorter than what the writer sends.
  bool reencodes = true;
};

// A row whose body decodes to expected (compared byte for byte: records are
// packed and readers clear them, so equal fields are equal bytes).
template <typename R>
GoldenRow Golden(std::string what, const R& expected, Bytes body,
                 std::function<bool(long)> prefixDecodes = {}, bool reencodes = true) {
  GoldenRow row;
  row.what = std::move(what);
  row.body = std::move(body);
  row.decode = [expected, what = row.what](const Bytes& bytes, bool check) {
    R rec;
    std::memset(&rec, 0x5A, sizeof rec);  // the reader must clear it
    const Outcome outcome = DecodeInto(bytes, rec);
    if (check && outcome == Outcome::Ok) {
      const auto* got = reinterpret_cast<const unsigned char*>(&rec);
      const auto* want = reinterpret_cast<const unsigned char*>(&expected);
      EXPECT_EQ(Hex(got, sizeof rec), Hex(want, sizeof expected)) << what << ": decoded record";
    }
    return outcome;
  };
  row.encode = [expected](Bytes& out) { return Encode(expected, out); };
  row.prefixDecodes = std::move(prefixDecodes);
  row.reencodes = reencodes;
  return row;
}

// A body the reader must refuse with the given outcome.
struct MalformedRow {
  std::string what;
  Bytes body;
  Outcome outcome;
  std::function<Outcome(const Bytes&)> decode;
};

template <typename R>
MalformedRow Malformed(std::string what, Bytes body, Outcome outcome = Outcome::Bios2) {
  return {std::move(what), std::move(body), outcome, [](const Bytes& bytes) {
            R rec;
            return DecodeInto(bytes, rec);
          }};
}

// A record the writer must refuse with biosexception 2.
struct RefusedRow {
  std::string what;
  std::function<Outcome()> encode;
};

template <typename R>
RefusedRow Refused(std::string what, const R& rec) {
  return {std::move(what), [rec] {
            Bytes body;
            return Encode(rec, body);
          }};
}

// Runs every check of the golden table: decode, re-encode, proper prefixes.
void CheckGoldenRows(const std::vector<GoldenRow>& rows);
void CheckMalformedRows(const std::vector<MalformedRow>& rows);
void CheckRefusedRows(const std::vector<RefusedRow>& rows);

// The tables, for the random-body sweep.
std::vector<GoldenRow> FrameworkGoldenRows();
std::vector<GoldenRow> MahGoldenRows();
