/*
 * Turns the end of a stream operation into a value that can be compared and printed. OutcomeOf
 * runs the operation and maps the two exception types by their codes, and the output operator
 * gives a failed expectation a readable name. Hex does the same for buffers, so a mismatch shows
 * the bytes themselves.
 */
#pragma once
// What a stream operation ended with, so that tables of cases can name it.

#include "server/agproexception.h"
#include "server/biosexception.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

enum class Outcome { Ok, Bios1, Bios2, Agpro2, Other };

inline std::ostream& operator<<(std::ostream& os, Outcome outcome) {
  // Indexed by the enum's value, so the names have to keep the order of Outcome.
  static const char* const names[] = {"Ok", "biosexception 1", "biosexception 2",
                                      "agproexception 2", "another exception"};
  return os << names[static_cast<int>(outcome)];
}

// Runs the operation and names how it ended.
inline Outcome OutcomeOf(const std::function<void()>& operation) {
  try {
    operation();
    return Outcome::Ok;
  } catch (const biosexception& e) {
    if (e.code == biosexception::BIOS_READ_ERROR) return Outcome::Bios1;
    if (e.code == biosexception::BIOS_BOUND_ERROR) return Outcome::Bios2;
    return Outcome::Other;
  } catch (const agproexception& e) {
    return e.code == 2 ? Outcome::Agpro2 : Outcome::Other;
  }
}

inline std::string Hex(const unsigned char* data, std::size_t n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text += ' ';
    // High half first: 0xAB gives "AB".
    text += digits[data[i] >> 4];
    text += digits[data[i] & 15];
  }
  return text;
}

inline std::string Hex(const Bytes& bytes) { return Hex(bytes.data(), bytes.size()); }
