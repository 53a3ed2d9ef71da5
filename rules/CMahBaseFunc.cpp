/*
 * Edits, compares and serialises tile lists and meld lists. The templates at the top do the
 * multiset work for both kinds of list, and the static methods are mostly thin wrappers that fix
 * the element type. Group removals check or work on a copy before they change the caller's list.
 * The text forms nest by separator, so each reader splits at its own level and passes the pieces
 * down.
 */
#include "rules/CMahBaseFunc.h"

#include <algorithm>
#include <array>

namespace {

// Erases the first element equal to value; false when there is none.
template <typename List, typename Item>
bool erase_first(List& list, const Item& value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Does the list hold every item as often as `part` names it?
template <typename List>
bool holds_all(const List& list, const List& part) {
  for (auto it = part.begin(); it != part.end(); ++it) {
    // Each distinct value is counted once, at its first place, so the count from there to the end
    // is its full count in part. With part {0x11, 0x11} and list {0x11, 0x12} the comparison is 1
    // < 2, and the answer is false.
    if (std::find(part.begin(), it, *it) != it) continue;  // counted at its first place
    if (std::count(list.begin(), list.end(), *it) < std::count(it, part.end(), *it)) return false;
  }
  return true;
}

// Removes one occurrence of each item, or nothing when one is missing:
// checked first, so that no copy is made.
template <typename List>
bool erase_all_or_nothing(List& list, const List& gone) {
  if (!holds_all(list, gone)) return false;
  // Each erase finds its item because holds_all has counted the copies. The list gone must be a
  // different object from list, since list shrinks during this loop.
  for (const auto& item : gone) erase_first(list, item);
  return true;
}

template <typename List>
bool includes_multiset(const List& list, const List& part) {
  // holds_all is true for an empty part, so emptiness is ruled out here. Removing an empty list
  // therefore succeeds, while asking whether it is included gives false.
  return !part.empty() && holds_all(list, part);
}

}  // namespace

bool CMahBaseFunc::addmah(MAHS& mahs, unsigned char mah) {
  mahs.push_back(mah);
  return true;
}

bool CMahBaseFunc::addmahs(MAHS& mahs, const MAHS& more) {
  // The list more must not be mahs itself, because a vector cannot insert a range of its own
  // elements.
  mahs.insert(mahs.end(), more.begin(), more.end());
  return true;
}

bool CMahBaseFunc::delmah(MAHS& mahs, unsigned char mah) { return erase_first(mahs, mah); }

bool CMahBaseFunc::delmahs(MAHS& mahs, const MAHS& gone) {
  return erase_all_or_nothing(mahs, gone);
}

bool CMahBaseFunc::del_mah_forc(MAHS& mahs, unsigned char mah) {
  if (mahs.empty()) return false;
  // An absent tile costs the last one instead: {0x11, 0x12, 0x13} without 0x15 becomes {0x11,
  // 0x12}.
  if (!erase_first(mahs, mah)) mahs.pop_back();
  return true;
}

bool CMahBaseFunc::del_mahs_forc(MAHS& mahs, const MAHS& gone) {
  // A forced removal fails only once the list has run empty, that is when gone is longer than
  // mahs. By then tiles have already been taken, so the work is done on a copy.
  MAHS copy = mahs;
  for (const unsigned char mah : gone) {
    if (!del_mah_forc(copy, mah)) return false;
  }
  mahs = std::move(copy);
  return true;
}

bool CMahBaseFunc::is_sub_mah(const MAHS& mahs, unsigned char mah) {
  return std::find(mahs.begin(), mahs.end(), mah) != mahs.end();
}

bool CMahBaseFunc::is_sub_mahs(const MAHS& mahs, const MAHS& part) {
  return includes_multiset(mahs, part);
}

bool CMahBaseFunc::somes_ones(const MAHS& mahs, MAHS& out) {
  sortmahs(mahs, out);
  // unique merges only neighbours, so it depends on the sort before it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return true;
}

bool CMahBaseFunc::intermahs(const MAHS& first, const MAHS& second, MAHS& out) {
  // The output is emptied before the inputs are read, so it must not be the same object as either
  // of them.
  out.clear();
  // Tiles of the second list still unmatched, by code: the same as erasing
  // each match from a copy, without the copy.
  std::array<unsigned, 256> rest{};
  // A code is an unsigned char, so it cannot index past the 256 counters.
  for (const unsigned char mah : second) ++rest[mah];
  for (const unsigned char mah : first) {
    if (rest[mah] != 0) {
      // Using up one copy per match keeps the pairing one to one: {0x11, 0x11, 0x12} against
      // {0x11, 0x12, 0x12} gives {0x11, 0x12}.
      --rest[mah];
      out.push_back(mah);
    }
  }
  return true;
}

bool CMahBaseFunc::subtrmahs(const MAHS& first, const MAHS& second, MAHS& out) {
  // The common tiles go to a local list first, so out may be the same object as first or second.
  MAHS common;
  intermahs(first, second, common);
  out = first;
  for (const unsigned char mah : common) erase_first(out, mah);
  return true;
}

bool CMahBaseFunc::findmahs(const MAHS& mahs, const MAHS& values, MAHS& out) {
  out.clear();
  for (const unsigned char mah : mahs) {
    if (is_sub_mah(values, mah)) out.push_back(mah);
  }
  return true;
}

bool CMahBaseFunc::findmah(const MAHS& mahs, unsigned char mah, MAHS& out) {
  out.assign(static_cast<std::size_t>(countmah(mahs, mah)), mah);
  return true;
}

int CMahBaseFunc::countmah(const MAHS& mahs, unsigned char mah) {
  return static_cast<int>(std::count(mahs.begin(), mahs.end(), mah));
}

bool CMahBaseFunc::sortmahs(const MAHS& mahs, MAHS& out) {
  out = mahs;
  std::sort(out.begin(), out.end());
  return true;
}

bool CMahBaseFunc::mahsequal(const MAHS& a, const MAHS& b) { return a == b; }

bool CMahBaseFunc::mahsequalex(const MAHS& a, const MAHS& b) {
  // The sizes are compared first because this form of is_permutation expects the second range to
  // be as long as the first.
  return a.size() == b.size() && std::is_permutation(a.begin(), a.end(), b.begin());
}

bool CMahBaseFunc::addcomb(COMBS& combs, const TCOMB& comb) {
  combs.push_back(comb);
  return true;
}

bool CMahBaseFunc::addcombs(COMBS& combs, const COMBS& more) {
  combs.insert(combs.end(), more.begin(), more.end());
  return true;
}

bool CMahBaseFunc::delcomb(COMBS& combs, const TCOMB& comb) { return erase_first(combs, comb); }

bool CMahBaseFunc::delcombs(COMBS& combs, const COMBS& gone) {
  return erase_all_or_nothing(combs, gone);
}

bool CMahBaseFunc::is_sub_comb(const COMBS& combs, const TCOMB& comb) {
  return std::find(combs.begin(), combs.end(), comb) != combs.end();
}

bool CMahBaseFunc::is_sub_combs(const COMBS& combs, const COMBS& part) {
  return includes_multiset(combs, part);
}

std::string CMahBaseFunc::mahs_s(const MAHS& mahs) {
  std::string out;
  vntos(mahs, "'", out);
  return out;
}

void CMahBaseFunc::s_mahs(const std::string& text, MAHS& out) { stovn(text, "'", out); }

std::string CMahBaseFunc::comb_s(const TCOMB& comb) {
  return mahs_s(comb.mahs) + "." + mahs_s(comb.outmahs) + "." + std::to_string(comb.seat) +
         "." + std::to_string(comb.kind);
}

void CMahBaseFunc::s_comb(const std::string& text, TCOMB& out) {
  std::vector<std::string> fields;
  stovs(text, ".", fields);
  // A wrong number of fields returns before any member of out is touched.
  if (fields.size() != 4) return;
  s_mahs(fields[0], out.mahs);
  s_mahs(fields[1], out.outmahs);
  ston(fields[2], out.seat);
  ston(fields[3], out.kind);
  out.valmahs = out.mahs;
}

std::string CMahBaseFunc::combs_s(const COMBS& combs) {
  std::string out;
  for (std::size_t i = 0; i < combs.size(); ++i) {
    if (i > 0) out += ",";
    out += comb_s(combs[i]);
  }
  return out;
}

void CMahBaseFunc::s_combs(const std::string& text, COMBS& out) {
  std::vector<std::string> pieces;
  stovs(text, ",", pieces);
  out.clear();
  out.reserve(pieces.size());
  for (const std::string& piece : pieces) {
    TCOMB comb;
    s_comb(piece, comb);
    // A malformed piece still adds its fresh record, so the list keeps one entry per piece.
    out.push_back(std::move(comb));
  }
}

std::string CMahBaseFunc::jokerdata_s(const TJOKERDATA& data) {
  std::string jokers;
  std::string instds;
  vntos(data.jokers, ",", jokers);
  vntos(data.instds, ",", instds);
  return jokers + ";" + instds;
}

void CMahBaseFunc::s_jokerdata(const std::string& text, TJOKERDATA& out) {
  std::vector<std::string> pieces;
  stovs(text, ";", pieces);
  // Pieces after the second are ignored.
  if (pieces.size() < 2) return;
  stovn(pieces[0], ",", out.jokers);
  stovn(pieces[1], ",", out.instds);
}
