// The robot's play choice: a greedy reading of the hand into complete
// groups two ways (chows first, pungs first), partial groups among what is
// left, and a discard drawn among the tiles that fit nowhere.
#include "rules/CLMR.h"

#include "rules/MahChance.h"

#include <algorithm>

namespace {

// The greedy readings work on the tiles' counts: a group is taken by
// counting it down, and the tiles left are the list less the first copies
// taken of each code (taking a tile out of a list takes its first copy).
struct Counts {
  unsigned char n[256];
  explicit Counts(const MAHS& tiles) : n{} {
    for (const unsigned char mah : tiles) ++n[mah];
  }
  // Takes the group when the counts hold all of it; else changes nothing.
  bool take(const MAHS& group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (n[group[i]] == 0) {
        while (i > 0) ++n[group[--i]];
        return false;
      }
      --n[group[i]];
    }
    return true;
  }
  bool take(unsigned char a, unsigned char b) {
    if (n[a] == 0) return false;
    --n[a];
    if (n[b] == 0) {
      ++n[a];
      return false;
    }
    --n[b];
    return true;
  }
  // The tiles of the list that the counts still hold: the last copies of
  // each code.
  void left_of(const MAHS& tiles, MAHS& left) const {
    unsigned short gone[256];
    for (const unsigned char mah : tiles) gone[mah] = 0;
    for (const unsigned char mah : tiles) ++gone[mah];
    left.clear();
    left.reserve(tiles.size());
    for (const unsigned char mah : tiles) {
      if (gone[mah] > n[mah])
        --gone[mah];
      else
        left.push_back(mah);
    }
  }
};

// Each tile code of the list that the counts still hold, once, ascending;
// on the stack, as this runs several times for every robot choice.
struct Codes {
  unsigned char at[256];
  int size = 0;
  Codes(const MAHS& tiles, const Counts& counts) {
    for (const unsigned char mah : tiles) {
      if (counts.n[mah] == 0) continue;
      int place = size;
      while (place > 0 && at[place - 1] > mah) --place;
      if (place > 0 && at[place - 1] == mah) continue;
      for (int i = size; i > place; --i) at[i] = at[i - 1];
      at[place] = mah;
      ++size;
    }
  }
  const unsigned char* begin() const { return at; }
  const unsigned char* end() const { return at + size; }
};

// A reading's groups are only counted where the caller wants no list.
struct Found {
  MAHGROUPS* groups;
  std::size_t count = 0;
  void add(const MAHS& group) {
    ++count;
    if (groups != nullptr) groups->push_back(group);
  }
  void add(unsigned char a, unsigned char b) {
    ++count;
    if (groups != nullptr) groups->push_back(MAHS{a, b});
  }
};

// Takes each chow filed under each tile, up to four times while the counts
// still hold it. A tile whose count is gone has no group left to take.
void chow_phase(const MAHGROUPMAP& chows, const MAHS& tiles, Counts& counts, Found& found) {
  const Codes distinct(tiles, counts);
  for (const unsigned char mah : distinct) {
    const auto entry = chows.find(mah);
    if (entry == chows.end()) continue;
    for (const MAHS& group : entry->second) {
      for (int i = 0; i < 4 && counts.take(group); ++i) found.add(group);
    }
  }
}

// Takes the pungs filed under each tile in order, stopping at the first one
// the counts cannot give.
void pung_phase(const MAHGROUPMAP& pungs, const MAHS& tiles, Counts& counts, Found& found) {
  const Codes distinct(tiles, counts);
  for (const unsigned char mah : distinct) {
    const auto entry = pungs.find(mah);
    if (entry == pungs.end()) continue;
    for (const MAHS& group : entry->second) {
      if (!counts.take(group)) break;
      found.add(group);
    }
  }
}

struct Reading {
  MAHGROUPS groups;
  MAHS left;
};

// The tile at a fresh draw modulo the list's length; false for no tiles.
bool draw_from(const MAHS& primary, const MAHS& fallback, unsigned char& out) {
  const MAHS& list = primary.empty() ? fallback : primary;
  if (list.empty()) return false;
  const unsigned long r = static_cast<unsigned long>(MahChance::draw());
  out = list[r % list.size()];
  return true;
}

// Hands each group filed under each held code, ascending, to `take` until
// it answers false for that code; answers how many groups were found and
// sets the tiles left.
template <class Take>
std::size_t each_filed(const MAHGROUPMAP& filed, const MAHS& mahs, MAHGROUPS* groups, MAHS& left,
                       Take take) {
  Counts counts(mahs);
  Found found{groups};
  for (const unsigned char mah : Codes(mahs, counts)) {
    const auto entry = filed.find(mah);
    if (entry == filed.end()) continue;
    for (const MAHS& group : entry->second) {
      if (!take(counts, found, mah, group)) break;
    }
  }
  counts.left_of(mahs, left);
  return found.count;
}

}  // namespace

std::size_t CLMR::greedy(const MAHS& mahs, bool chows_first, MAHGROUPS* groups, MAHS& left) {
  Counts counts(mahs);
  Found found{groups};
  if (chows_first) {
    chow_phase(chows, mahs, counts, found);
    pung_phase(pungs, mahs, counts, found);
  } else {
    pung_phase(pungs, mahs, counts, found);
    chow_phase(chows, mahs, counts, found);
  }
  counts.left_of(mahs, left);
  return found.count;
}

std::size_t CLMR::partial_chows(const MAHS& mahs, MAHGROUPS* groups, MAHS& left) {
  return each_filed(chows, mahs, groups, left,
                    [](Counts& counts, Found& found, unsigned char mah, const MAHS& group) {
                      // The group's other tiles: all but its first copy of the tile.
                      const auto own = std::find(group.begin(), group.end(), mah);
                      for (auto other = group.begin(); other != group.end(); ++other) {
                        if (other == own) continue;
                        for (int i = 0; i < 4 && counts.take(mah, *other); ++i) found.add(mah, *other);
                      }
                      return true;
                    });
}

std::size_t CLMR::partial_pungs(const MAHS& mahs, MAHGROUPS* groups, MAHS& left) {
  MAHS part;
  return each_filed(pungs, mahs, groups, left,
                    [&part](Counts& counts, Found& found, unsigned char mah, const MAHS& group) {
                      part = group;
                      delmah(part, mah);
                      if (!counts.take(part)) return false;
                      found.add(part);
                      return true;
                    });
}

bool CLMR::sepchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  greedy(mahs, true, &groups, left);
  return true;
}

bool CLMR::seppung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  greedy(mahs, false, &groups, left);
  return true;
}

bool CLMR::sepsubchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  partial_chows(mahs, &groups, left);
  return true;
}

bool CLMR::sepsubpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  partial_pungs(mahs, &groups, left);
  return true;
}

bool CLMR::sepchowpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  groups.clear();
  better_reading(mahs, &groups, left);
  return true;
}

void CLMR::better_reading(const MAHS& mahs, MAHGROUPS* groups, MAHS& left) {
  Reading a;
  Reading b;
  const std::size_t in_a = greedy(mahs, true, groups != nullptr ? &a.groups : nullptr, a.left);
  const std::size_t in_b = greedy(mahs, false, groups != nullptr ? &b.groups : nullptr, b.left);
  MAHS rest;
  const auto partial_score = [&](const MAHS& tiles) {
    if (tiles.empty()) return std::size_t{0};
    return std::max(partial_chows(tiles, nullptr, rest), partial_pungs(tiles, nullptr, rest));
  };
  bool take_b = in_b > in_a;
  if (in_a == in_b) take_b = partial_score(b.left) > partial_score(a.left);
  Reading& best = take_b ? b : a;
  if (groups != nullptr) *groups = std::move(best.groups);
  left = std::move(best.left);
}

bool CLMR::get_ai_auto_play(const MAHS& hand, unsigned char& out) {
  if (hand.empty()) return false;
  MAHS left_a;
  MAHS left_b;
  const std::size_t in_a = greedy(hand, true, nullptr, left_a);
  const std::size_t in_b = greedy(hand, false, nullptr, left_b);

  MAHS chowed_a, chowed_b, punged_a, punged_b;
  if (in_a != in_b) {
    const MAHS& left = in_a > in_b ? left_a : left_b;
    if (left.empty()) return false;
    const std::size_t chows = partial_chows(left, nullptr, chowed_a);
    const std::size_t pungs = partial_pungs(left, nullptr, punged_a);
    return pungs < chows ? draw_from(chowed_a, left, out) : draw_from(punged_a, left, out);
  }

  if (left_a.empty()) return false;
  const std::size_t chows_a = partial_chows(left_a, nullptr, chowed_a);
  const std::size_t chows_b = left_b.empty() ? 0 : partial_chows(left_b, nullptr, chowed_b);
  const std::size_t pungs_a = partial_pungs(left_a, nullptr, punged_a);
  const std::size_t pungs_b = left_b.empty() ? 0 : partial_pungs(left_b, nullptr, punged_b);
  // Each side keeps the reading that leaves fewer tiles unpaired.
  const bool chow_b = chowed_b.size() < chowed_a.size();
  const bool pung_b = punged_b.size() < punged_a.size();
  const std::size_t chows = chow_b ? chows_b : chows_a;
  const std::size_t pungs = pung_b ? pungs_b : pungs_a;
  if (pungs < chows) return draw_from(chow_b ? chowed_b : chowed_a, chow_b ? left_b : left_a, out);
  return draw_from(pung_b ? punged_b : punged_a, pung_b ? left_b : left_a, out);
}

bool CLMR::get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  MAHS left;
  better_reading(hand, nullptr, left);
  return testchow(left, mah, seat, out);
}

bool CLMR::get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  MAHS left;
  better_reading(hand, nullptr, left);
  return testpung(left, mah, seat, out);
}
