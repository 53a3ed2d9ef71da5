#pragma once
// Number and text helpers used throughout the program. Every operation is
// static; texts are byte strings and no helper looks beyond bytes.
//
//   std::vector<std::string> parts;
//   CBaseFunc::stovs("a,,b", ",", parts);   // "a", "", "b"
//   std::vector<int> numbers;
//   CBaseFunc::stovn("1,2,3", ",", numbers);

#include "rules/GetFormatString.h"

#include <algorithm>
#include <string>
#include <vector>

class CBaseFunc {
 public:
  virtual ~CBaseFunc() = default;

  // The number of the text as atoi reads it: leading white space, an
  // optional sign, decimal digits up to the first other character; no
  // digits give 0. Numbers beyond the 32-bit range saturate.
  static int ston(const std::string& text);

  // ston, stored in T's width.
  template <typename T>
  static void ston(const std::string& text, T& out) {
    out = static_cast<T>(ston(text));
  }

  // The value in decimal, in the calling thread's formatting area (see
  // GetFormatString): valid until the next formatting call, copy it at once.
  template <typename T>
  static const char* ntos(T value) {
    return GetFormatString("%ld", static_cast<long>(value));
  }

  // Splits the text at every occurrence of the whole separator. Pieces may be
  // empty; a text ending in the separator ends with an empty piece. An empty
  // text or an empty separator gives no pieces.
  static void stovs(const std::string& text, const std::string& separator,
                    std::vector<std::string>& out);

  // Joins the pieces with the separator between neighbours.
  static void vstos(const std::vector<std::string>& pieces, const std::string& separator,
                    std::string& out);

  // stovs, then each piece read by ston and stored in T's width.
  template <typename T>
  static void stovn(const std::string& text, const std::string& separator, std::vector<T>& out) {
    std::vector<std::string> pieces;
    stovs(text, separator, pieces);
    out.clear();
    out.reserve(pieces.size());
    for (const std::string& piece : pieces) out.push_back(static_cast<T>(ston(piece)));
  }

  // Each number in decimal, in order.
  template <typename T>
  static void vntovs(const std::vector<T>& numbers, std::vector<std::string>& out) {
    out.clear();
    out.reserve(numbers.size());
    for (const T number : numbers) out.push_back(std::to_string(static_cast<long>(number)));
  }

  // vntovs, then vstos with the separator.
  template <typename T>
  static void vntos(const std::vector<T>& numbers, const std::string& separator, std::string& out) {
    std::vector<std::string> pieces;
    vntovs(numbers, pieces);
    vstos(pieces, separator, out);
  }

  // Replaces every occurrence of search by replacement, left to right; an
  // inserted replacement is never searched again. An empty search changes
  // nothing. Returns a copy of the changed text.
  static std::string replace(std::string& text, const std::string& search,
                             const std::string& replacement);

  // The first count elements of the array.
  template <typename T, typename N>
  static void arr_vct(const T* array, N count, std::vector<T>& out) {
    out.assign(array, array + std::max<long>(0, static_cast<long>(count)));
  }

  // Copies the list to the array from index 0, at most capacity elements,
  // and sets count to the number copied.
  template <typename T, typename N>
  static void vct_arr(const std::vector<T>& list, T* array, N& count, std::size_t capacity) {
    const std::size_t n = std::min(list.size(), capacity);
    std::copy_n(list.begin(), n, array);
    count = static_cast<N>(n);
  }
};
