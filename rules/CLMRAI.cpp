// The robot's play choice: a greedy reading of the hand into complete
// groups two ways (chows first, pungs first), partial groups among what is
// left, and a discard drawn among the tiles that fit nowhere.
#include "rules/CLMR.h"

#include "rules/MahChance.h"

#include <algorithm>

namespace {

typedef CLMR::RobotGroups RobotGroups;

// The greedy readings work on the tiles' counts: a group is taken by
// counting it down, and the tiles left are the list less the first copies
// taken of each code (taking a tile out of a list takes its first copy).
struct Counts {
  unsigned char n[256];
  explicit Counts(const MAHS& tiles) : n{} {
    for (const unsigned char mah : tiles) ++n[mah];
  }
  // Takes the group when the counts hold all of it; else changes nothing.
  bool take(const unsigned char* group, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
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

// Each tile code of the list that the counts still hold, as a set walked
// in ascending order; taken once before a walk, which may count codes down.
class Codes {
 public:
  Codes(const MAHS& tiles, const Counts& counts) {
    for (const unsigned char mah : tiles) {
      if (counts.n[mah] != 0) bits[mah >> 6] |= std::uint64_t{1} << (mah & 63);
    }
  }
  template <class Visit>
  void each(Visit visit) const {
    for (int word = 0; word < 4; ++word) {
      for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1)
        visit(static_cast<unsigned char>(word * 64 + __builtin_ctzll(rest)));
    }
  }

 private:
  std::uint64_t bits[4] = {};
};

// A reading's groups are only counted where the caller wants no list.
struct Found {
  MAHGROUPS* groups;
  std::size_t count = 0;
  void add(const unsigned char* group, std::size_t size) {
    ++count;
    if (groups != nullptr) groups->emplace_back(group, group + size);
  }
  void add(unsigned char a, unsigned char b) {
    ++count;
    if (groups != nullptr) groups->push_back(MAHS{a, b});
  }
};

// The entries filed under one code, with the pool they point into.
struct Filed {
  const RobotGroups::Filed* first;
  const RobotGroups::Filed* last;
  const unsigned char* pool;
  Filed(const RobotGroups& robot, const RobotGroups::Kind& kind, unsigned char mah)
      : first(kind.filed.data() + kind.from[mah]),
        last(kind.filed.data() + kind.from[mah + 1]),
        pool(robot.pool.data()) {}
};

// Takes each chow filed under each tile, up to four times while the counts
// still hold it. A tile whose count is gone has no group left to take.
void chow_phase(const RobotGroups& robot, const MAHS& tiles, Counts& counts, Found& found) {
  Codes(tiles, counts).each([&](unsigned char mah) {
    const Filed filed(robot, robot.chows, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      const unsigned char* group = filed.pool + entry->at;
      for (int i = 0; i < 4 && counts.take(group, entry->size); ++i) found.add(group, entry->size);
    }
  });
}

// Takes the pungs filed under each tile in order, stopping at the first one
// the counts cannot give.
void pung_phase(const RobotGroups& robot, const MAHS& tiles, Counts& counts, Found& found) {
  Codes(tiles, counts).each([&](unsigned char mah) {
    const Filed filed(robot, robot.pungs, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      const unsigned char* group = filed.pool + entry->at;
      if (!counts.take(group, entry->size)) break;
      found.add(group, entry->size);
    }
  });
}

// The tile at a fresh draw modulo the list's length; false for no tiles.
bool draw_from(const MAHS& primary, const MAHS& fallback, unsigned char& out) {
  const MAHS& list = primary.empty() ? fallback : primary;
  if (list.empty()) return false;
  const unsigned long r = static_cast<unsigned long>(MahChance::draw());
  out = list[r % list.size()];
  return true;
}

// Hands each entry filed under each held code, ascending, to `take` until
// it answers false for that code; answers how many groups were found and
// sets the tiles left.
template <class Take>
std::size_t each_filed(const RobotGroups& robot, const RobotGroups::Kind& kind, const MAHS& mahs,
                       MAHGROUPS* groups, MAHS* left, Take take) {
  Counts counts(mahs);
  Found found{groups};
  Codes(mahs, counts).each([&](unsigned char mah) {
    const Filed filed(robot, kind, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      if (!take(counts, found, mah, filed.pool + entry->rest_at, entry->rest_size)) break;
    }
  });
  if (left != nullptr) counts.left_of(mahs, *left);
  return found.count;
}

// Files the groups of one map, code by code, in the pool.
void file_groups(const MAHGROUPMAP& groups, RobotGroups::Kind& kind, std::vector<unsigned char>& pool) {
  kind.filed.clear();
  auto entry = groups.begin();
  for (int mah = 0; mah < 256; ++mah) {
    kind.from[mah] = static_cast<std::uint32_t>(kind.filed.size());
    if (entry == groups.end() || entry->first != mah) continue;
    for (const MAHS& group : entry->second) {
      RobotGroups::Filed filed{};
      filed.at = static_cast<std::uint32_t>(pool.size());
      filed.size = static_cast<std::uint16_t>(group.size());
      pool.insert(pool.end(), group.begin(), group.end());
      filed.rest_at = static_cast<std::uint32_t>(pool.size());
      filed.rest_size = static_cast<std::uint16_t>(group.size() - 1);
      const auto own = std::find(group.begin(), group.end(), entry->first);
      pool.insert(pool.end(), group.begin(), own);
      if (own != group.end()) pool.insert(pool.end(), own + 1, group.end());
      else filed.rest_size = filed.size;
      kind.filed.push_back(filed);
    }
    ++entry;
  }
  kind.from[256] = static_cast<std::uint32_t>(kind.filed.size());
}

}  // namespace

CLMR::RobotGroups& CLMR::robot_groups() {
  if (robot.valid && robot.made == changes) return robot;
  robot.pool.clear();
  file_groups(chows, robot.chows, robot.pool);
  file_groups(pungs, robot.pungs, robot.pool);
  robot.made = changes;
  robot.valid = true;
  return robot;
}

std::size_t CLMR::greedy(const MAHS& mahs, bool chows_first, MAHGROUPS* groups, MAHS& left) {
  const RobotGroups& walk = robot_groups();
  Counts counts(mahs);
  Found found{groups};
  if (chows_first) {
    chow_phase(walk, mahs, counts, found);
    pung_phase(walk, mahs, counts, found);
  } else {
    pung_phase(walk, mahs, counts, found);
    chow_phase(walk, mahs, counts, found);
  }
  counts.left_of(mahs, left);
  return found.count;
}

std::size_t CLMR::partial_chows(const MAHS& mahs, MAHGROUPS* groups, MAHS* left) {
  const RobotGroups& walk = robot_groups();
  return each_filed(walk, walk.chows, mahs, groups, left,
                    [](Counts& counts, Found& found, unsigned char mah, const unsigned char* others,
                       std::size_t size) {
                      for (std::size_t o = 0; o < size; ++o) {
                        for (int i = 0; i < 4 && counts.take(mah, others[o]); ++i) found.add(mah, others[o]);
                      }
                      return true;
                    });
}

std::size_t CLMR::partial_pungs(const MAHS& mahs, MAHGROUPS* groups, MAHS* left) {
  const RobotGroups& walk = robot_groups();
  return each_filed(walk, walk.pungs, mahs, groups, left,
                    [](Counts& counts, Found& found, unsigned char, const unsigned char* part,
                       std::size_t size) {
                      if (!counts.take(part, size)) return false;
                      found.add(part, size);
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
  partial_chows(mahs, &groups, &left);
  return true;
}

bool CLMR::sepsubpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  partial_pungs(mahs, &groups, &left);
  return true;
}

bool CLMR::sepchowpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  groups.clear();
  left = better_reading(mahs, &groups);
  return true;
}

const MAHS& CLMR::better_reading(const MAHS& mahs, MAHGROUPS* groups) {
  RobotGroups& walk = robot_groups();
  MAHGROUPS groups_a;
  MAHGROUPS groups_b;
  const std::size_t in_a = greedy(mahs, true, groups != nullptr ? &groups_a : nullptr, walk.left_a);
  const std::size_t in_b = greedy(mahs, false, groups != nullptr ? &groups_b : nullptr, walk.left_b);
  const auto partial_score = [&](const MAHS& tiles) {
    if (tiles.empty()) return std::size_t{0};
    return std::max(partial_chows(tiles, nullptr, nullptr), partial_pungs(tiles, nullptr, nullptr));
  };
  bool take_b = in_b > in_a;
  // Both readings leaving the same tiles score alike, and the first wins.
  if (in_a == in_b && walk.left_a != walk.left_b)
    take_b = partial_score(walk.left_b) > partial_score(walk.left_a);
  if (groups != nullptr) *groups = std::move(take_b ? groups_b : groups_a);
  return take_b ? walk.left_b : walk.left_a;
}

bool CLMR::get_ai_auto_play(const MAHS& hand, unsigned char& out) {
  if (hand.empty()) return false;
  RobotGroups& walk = robot_groups();
  const MAHS& left_a = walk.left_a;
  const MAHS& left_b = walk.left_b;
  const std::size_t in_a = greedy(hand, true, nullptr, walk.left_a);
  const std::size_t in_b = greedy(hand, false, nullptr, walk.left_b);

  MAHS& chowed_a = walk.chowed_a;
  MAHS& chowed_b = walk.chowed_b;
  MAHS& punged_a = walk.punged_a;
  MAHS& punged_b = walk.punged_b;
  if (in_a != in_b) {
    const MAHS& left = in_a > in_b ? left_a : left_b;
    if (left.empty()) return false;
    const std::size_t chows = partial_chows(left, nullptr, &chowed_a);
    const std::size_t pungs = partial_pungs(left, nullptr, &punged_a);
    return pungs < chows ? draw_from(chowed_a, left, out) : draw_from(punged_a, left, out);
  }

  if (left_a.empty()) return false;
  chowed_b.clear();
  punged_b.clear();
  // The same tiles left both ways read alike: the first reading is kept
  // unless the second leaves fewer, so the second need not be read.
  const bool differ = left_a != left_b;
  const std::size_t chows_a = partial_chows(left_a, nullptr, &chowed_a);
  const std::size_t chows_b = !differ || left_b.empty() ? 0 : partial_chows(left_b, nullptr, &chowed_b);
  const std::size_t pungs_a = partial_pungs(left_a, nullptr, &punged_a);
  const std::size_t pungs_b = !differ || left_b.empty() ? 0 : partial_pungs(left_b, nullptr, &punged_b);
  // Each side keeps the reading that leaves fewer tiles unpaired.
  const bool chow_b = differ && chowed_b.size() < chowed_a.size();
  const bool pung_b = differ && punged_b.size() < punged_a.size();
  const std::size_t chows = chow_b ? chows_b : chows_a;
  const std::size_t pungs = pung_b ? pungs_b : pungs_a;
  if (pungs < chows) return draw_from(chow_b ? chowed_b : chowed_a, chow_b ? left_b : left_a, out);
  return draw_from(pung_b ? punged_b : punged_a, pung_b ? left_b : left_a, out);
}

bool CLMR::get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  return testchow(better_reading(hand, nullptr), mah, seat, out);
}

bool CLMR::get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  return testpung(better_reading(hand, nullptr), mah, seat, out);
}
