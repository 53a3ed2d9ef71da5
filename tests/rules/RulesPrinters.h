#pragma once
// Readable failure messages for the rules records: GoogleTest finds these
// through argument-dependent lookup.

#include "rules/CMahBaseFunc.h"

#include <ostream>

inline void PrintTo(const TCOMB& comb, std::ostream* os) {
  *os << '"' << CMahBaseFunc::comb_s(comb) << "\" valmahs \"" << CMahBaseFunc::mahs_s(comb.valmahs)
      << '"';
}
