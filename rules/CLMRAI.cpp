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
  static constexpr unsigned char kMostTakes = 4;  // a group taken at one try
  unsigned char n[256];
  std::size_t held;   // the tiles the counts still hold
  bool over = false;  // some code counted more than kMostTakes times
  explicit Counts(const MAHS& tiles) : n{}, held(tiles.size()) {
    for (const unsigned char mah : tiles) {
      if (++n[mah] > kMostTakes) over = true;
    }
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
    held -= size;
    return true;
  }
  // Takes the group of `size` copies of one code when the counts hold it.
  bool take_same(unsigned char mah, std::size_t size) {
    if (n[mah] < size) return false;
    n[mah] = static_cast<unsigned char>(n[mah] - size);
    held -= size;
    return true;
  }
  // Takes the group of three different codes as often as the counts hold
  // it, up to kMostTakes times, as that many takes one by one would; how
  // often it was taken.
  unsigned take_most(const unsigned char* tiles) {
    unsigned char& a = n[tiles[0]];
    unsigned char& b = n[tiles[1]];
    unsigned char& c = n[tiles[2]];
    const unsigned char times = std::min({a, b, c, kMostTakes});
    a -= times;
    b -= times;
    c -= times;
    held -= 3u * times;
    return times;
  }
  // The same for a pair of codes, or of one code twice.
  unsigned take_most(unsigned char a, unsigned char b) {
    const unsigned char times =
        a == b ? std::min<unsigned char>(n[a] / 2, kMostTakes) : std::min({n[a], n[b], kMostTakes});
    n[a] -= times;
    n[b] -= times;
    held -= 2u * times;
    return times;
  }
  // Both counted from the same list: do they still hold the same tiles?
  bool same_as(const Counts& other, const MAHS& tiles) const {
    for (const unsigned char mah : tiles) {
      if (n[mah] != other.n[mah]) return false;
    }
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
  void add(const unsigned char* group, std::size_t size, unsigned times = 1) {
    count += times;
    if (groups == nullptr) return;
    for (unsigned i = 0; i < times; ++i) groups->emplace_back(group, group + size);
  }
  void add(unsigned char a, unsigned char b, unsigned times) {
    count += times;
    if (groups == nullptr) return;
    for (unsigned i = 0; i < times; ++i) groups->push_back(MAHS{a, b});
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
void chow_phase(const RobotGroups& robot, const RobotGroups::Kind& chows, const MAHS& tiles,
                Counts& counts, Found& found) {
  Codes(tiles, counts).each([&](unsigned char mah) {
    const Filed filed(robot, chows, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      const unsigned char* group = filed.pool + entry->at;
      if (entry->shape == RobotGroups::Filed::THREE) {
        found.add(group, 3, counts.take_most(entry->tiles));
        continue;
      }
      for (int i = 0; i < Counts::kMostTakes && counts.take(group, entry->size); ++i)
        found.add(group, entry->size);
    }
  });
}

// Takes the pungs filed under each tile in order, stopping at the first one
// the counts cannot give.
void pung_phase(const RobotGroups& robot, const MAHS& tiles, Counts& counts, Found& found) {
  if (robot.plain_pungs) {
    Codes(tiles, counts).each([&](unsigned char mah) {
      const unsigned char need = robot.pung_need[mah];
      if (need != 0 && counts.take_same(mah, need))
        found.add(robot.pool.data() + robot.pungs.filed[robot.pungs.from[mah]].at, need);
    });
    return;
  }
  Codes(tiles, counts).each([&](unsigned char mah) {
    const Filed filed(robot, robot.pungs, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      const unsigned char* group = filed.pool + entry->at;
      const bool taken = entry->shape == RobotGroups::Filed::SAME
                             ? counts.take_same(entry->tiles[0], entry->size)
                             : counts.take(group, entry->size);
      if (!taken) break;
      found.add(group, entry->size);
    }
  });
}

// Hands each entry filed under each held code, ascending, to `take` until
// it answers false for that code.
template <class Take>
void each_filed(const RobotGroups& robot, const RobotGroups::Kind& kind, const MAHS& tiles,
                const Counts& counts, Take take) {
  Codes(tiles, counts).each([&](unsigned char mah) {
    const Filed filed(robot, kind, mah);
    for (const RobotGroups::Filed* entry = filed.first; entry != filed.last; ++entry) {
      if (!take(mah, *entry, filed.pool + entry->rest_at)) break;
    }
  });
}

// The readings on counts of the tiles of a list: each counts its groups
// down and answers how many it found.
std::size_t read_greedy(const RobotGroups& robot, const MAHS& tiles, bool chows_first,
                        Counts& counts, MAHGROUPS* groups) {
  Found found{groups};
  const RobotGroups::Kind& chows = counts.over ? robot.chows : robot.leads;
  if (chows_first) {
    chow_phase(robot, chows, tiles, counts, found);
    pung_phase(robot, tiles, counts, found);
  } else {
    pung_phase(robot, tiles, counts, found);
    chow_phase(robot, chows, tiles, counts, found);
  }
  return found.count;
}

// Each other tile of each chow filed under a held code paired with it, each
// pair up to four times.
std::size_t read_partial_chows(const RobotGroups& robot, const MAHS& tiles, Counts& counts,
                               MAHGROUPS* groups) {
  Found found{groups};
  if (counts.over) {
    each_filed(robot, robot.chows, tiles, counts,
               [&](unsigned char mah, const RobotGroups::Filed& entry, const unsigned char* others) {
                 for (std::size_t o = 0; o < entry.rest_size; ++o)
                   found.add(mah, others[o], counts.take_most(mah, others[o]));
                 return true;
               });
    return found.count;
  }
  const unsigned char* with = robot.pair_with.data();
  Codes(tiles, counts).each([&](unsigned char mah) {
    for (std::uint32_t i = robot.pair_from[mah]; i != robot.pair_from[mah + 1]; ++i)
      found.add(mah, with[i], counts.take_most(mah, with[i]));
  });
  return found.count;
}

// The rest of each pung filed under a held code, in order, stopping at the
// first one the counts cannot give.
std::size_t read_partial_pungs(const RobotGroups& robot, const MAHS& tiles, Counts& counts,
                               MAHGROUPS* groups) {
  Found found{groups};
  if (robot.plain_pungs) {
    Codes(tiles, counts).each([&](unsigned char mah) {
      const unsigned char need = robot.pung_need[mah];
      if (need != 0 && counts.take_same(mah, need - 1u))
        found.add(robot.pool.data() + robot.pungs.filed[robot.pungs.from[mah]].rest_at, need - 1u);
    });
    return found.count;
  }
  each_filed(robot, robot.pungs, tiles, counts,
             [&](unsigned char, const RobotGroups::Filed& entry, const unsigned char* part) {
               const bool taken = entry.rest_shape == RobotGroups::Filed::SAME
                                      ? counts.take_same(part[0], entry.rest_size)
                                      : counts.take(part, entry.rest_size);
               if (!taken) return false;
               found.add(part, entry.rest_size);
               return true;
             });
  return found.count;
}

// The better of the partial readings of what a greedy reading left.
std::size_t partial_score(const RobotGroups& robot, const MAHS& tiles, const Counts& left) {
  if (left.held == 0) return 0;
  Counts chowed = left;
  Counts punged = left;
  return std::max(read_partial_chows(robot, tiles, chowed, nullptr),
                  read_partial_pungs(robot, tiles, punged, nullptr));
}

// The tile at a fresh draw modulo the tiles the primary counts hold, or the
// fallback's when it holds none; false, drawing nothing, for no tiles.
bool draw_from(const MAHS& tiles, const Counts& primary, const Counts& fallback, MAHS& left,
               unsigned char& out) {
  const Counts& counts = primary.held != 0 ? primary : fallback;
  if (counts.held == 0) return false;
  counts.left_of(tiles, left);
  const unsigned long r = static_cast<unsigned long>(MahChance::draw());
  out = left[r % left.size()];
  return true;
}

// A key equal for two groups of the same tiles in any order; 0 for a group
// too long to key.
std::uint64_t sorted_key(const unsigned char* group, std::size_t size) {
  if (size > 7) return 0;
  unsigned char sorted[7];
  for (std::size_t i = 0; i < size; ++i) {
    std::size_t at = i;
    for (; at > 0 && sorted[at - 1] > group[i]; --at) sorted[at] = sorted[at - 1];
    sorted[at] = group[i];
  }
  std::uint64_t key = size;
  for (std::size_t i = 0; i < size; ++i) key = key << 8 | sorted[i];
  return key;
}

bool all_same(const unsigned char* tiles, std::size_t size) {
  return size != 0 && std::all_of(tiles + 1, tiles + size, [&](unsigned char mah) { return mah == tiles[0]; });
}

// Files the groups of one map, code by code, in the pool.
void file_groups(const MAHGROUPMAP& groups, RobotGroups::Kind& kind, std::vector<unsigned char>& pool) {
  typedef RobotGroups::Filed Entry;
  kind.filed.clear();
  int next = 0;  // the first code whose entries' start is not set yet
  for (const auto& [mah, list] : groups) {
    for (; next <= mah; ++next) kind.from[next] = static_cast<std::uint32_t>(kind.filed.size());
    for (const MAHS& group : list) {
      Entry filed{};
      filed.at = static_cast<std::uint32_t>(pool.size());
      filed.size = static_cast<std::uint16_t>(group.size());
      for (const unsigned char tile : group) pool.push_back(tile);
      filed.rest_at = static_cast<std::uint32_t>(pool.size());
      bool own = false;  // the first copy of the code is left out of the rest
      for (const unsigned char tile : group) {
        if (!own && tile == mah) own = true;
        else pool.push_back(tile);
      }
      filed.rest_size = static_cast<std::uint16_t>(pool.size() - filed.rest_at);
      const unsigned char* at = pool.data() + filed.at;
      filed.shape = Entry::OTHER;
      if (all_same(at, filed.size)) {
        filed.shape = Entry::SAME;
        filed.tiles[0] = at[0];
      } else if (filed.size == 3 && at[0] != at[1] && at[0] != at[2] && at[1] != at[2]) {
        filed.shape = Entry::THREE;
        std::copy(at, at + 3, filed.tiles);
      }
      filed.rest_shape = all_same(pool.data() + filed.rest_at, filed.rest_size) ? Entry::SAME : Entry::OTHER;
      kind.filed.push_back(filed);
    }
  }
  for (; next <= 256; ++next) kind.from[next] = static_cast<std::uint32_t>(kind.filed.size());
}

// The pungs' counts, when each code has at most its own pung.
void file_plain_pungs(RobotGroups& robot) {
  typedef RobotGroups::Filed Entry;
  const RobotGroups::Kind& pungs = robot.pungs;
  robot.plain_pungs = true;
  robot.pung_need.fill(0);
  for (int mah = 0; mah < 256 && robot.plain_pungs; ++mah) {
    const std::uint32_t first = pungs.from[mah];
    const std::uint32_t count = pungs.from[mah + 1] - first;
    if (count == 0) continue;
    const Entry& entry = pungs.filed[first];
    robot.plain_pungs = count == 1 && entry.shape == Entry::SAME && entry.tiles[0] == mah &&
                        entry.size <= 255;
    robot.pung_need[mah] = static_cast<unsigned char>(entry.size);
  }
}

// The chow walks cut down (see RobotGroups). A group is left out under a
// code when the same tiles are filed under the group's lowest code, which
// the walk met first; a partner is left out when the pair was tried before,
// under this code or under the partner.
void file_leads(RobotGroups& robot) {
  const RobotGroups::Kind& chows = robot.chows;
  const unsigned char* pool = robot.pool.data();
  std::vector<std::uint64_t>& keys = robot.keys;
  keys.resize(chows.filed.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = sorted_key(pool + chows.filed[i].at, chows.filed[i].size);
  const auto filed_under = [&](unsigned char mah, std::uint64_t key) {
    for (std::uint32_t i = chows.from[mah]; i != chows.from[mah + 1]; ++i) {
      if (keys[i] == key) return true;
    }
    return false;
  };
  std::vector<unsigned char>& with = robot.pair_with;
  robot.leads.filed.clear();
  with.clear();
  for (int mah = 0; mah < 256; ++mah) {
    robot.leads.from[mah] = static_cast<std::uint32_t>(robot.leads.filed.size());
    robot.pair_from[mah] = static_cast<std::uint32_t>(with.size());
    for (std::uint32_t i = chows.from[mah]; i != chows.from[mah + 1]; ++i) {
      const RobotGroups::Filed& entry = chows.filed[i];
      // Held under its lowest code, the group was taken there until it failed.
      const std::uint64_t key = keys[i];
      bool taken_below = false;
      if (entry.rest_size != entry.size && key != 0) {
        const auto lowest = static_cast<unsigned char>(key >> (8 * (entry.size - 1)));
        taken_below = lowest < mah && filed_under(lowest, key);
      }
      if (!taken_below) robot.leads.filed.push_back(entry);
      const unsigned char* rest = pool + entry.rest_at;
      for (std::size_t o = 0; o < entry.rest_size; ++o) {
        const unsigned char other = rest[o];
        const auto mine = with.begin() + robot.pair_from[mah];
        if (std::find(mine, with.end(), other) != with.end()) continue;
        if (other < mah) {
          const auto theirs = with.begin() + robot.pair_from[other];
          const auto theirs_end = with.begin() + robot.pair_from[other + 1];
          if (std::find(theirs, theirs_end, static_cast<unsigned char>(mah)) != theirs_end) continue;
        }
        with.push_back(other);
      }
    }
  }
  robot.leads.from[256] = static_cast<std::uint32_t>(robot.leads.filed.size());
  file_plain_pungs(robot);
  robot.pair_from[256] = static_cast<std::uint32_t>(with.size());
}

}  // namespace

CLMR::RobotGroups& CLMR::robot_groups() {
  if (robot.valid && robot.made == changes) return robot;
  robot.pool.clear();
  file_groups(chows, robot.chows, robot.pool);
  file_groups(pungs, robot.pungs, robot.pool);
  file_leads(robot);
  robot.made = changes;
  robot.valid = true;
  return robot;
}

std::size_t CLMR::greedy(const MAHS& mahs, bool chows_first, MAHGROUPS* groups, MAHS& left) {
  Counts counts(mahs);
  const std::size_t found = read_greedy(robot_groups(), mahs, chows_first, counts, groups);
  counts.left_of(mahs, left);
  return found;
}

std::size_t CLMR::partial_chows(const MAHS& mahs, MAHGROUPS* groups, MAHS* left) {
  Counts counts(mahs);
  const std::size_t found = read_partial_chows(robot_groups(), mahs, counts, groups);
  if (left != nullptr) counts.left_of(mahs, *left);
  return found;
}

std::size_t CLMR::partial_pungs(const MAHS& mahs, MAHGROUPS* groups, MAHS* left) {
  Counts counts(mahs);
  const std::size_t found = read_partial_pungs(robot_groups(), mahs, counts, groups);
  if (left != nullptr) counts.left_of(mahs, *left);
  return found;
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
  Counts a(mahs);
  Counts b = a;
  const std::size_t in_a = read_greedy(walk, mahs, true, a, groups != nullptr ? &groups_a : nullptr);
  const std::size_t in_b = read_greedy(walk, mahs, false, b, groups != nullptr ? &groups_b : nullptr);
  bool take_b = in_b > in_a;
  // Both readings leaving the same tiles score alike, and the first wins.
  if (in_a == in_b && !a.same_as(b, mahs))
    take_b = partial_score(walk, mahs, b) > partial_score(walk, mahs, a);
  if (groups != nullptr) *groups = std::move(take_b ? groups_b : groups_a);
  MAHS& left = take_b ? walk.left_b : walk.left_a;
  (take_b ? b : a).left_of(mahs, left);
  return left;
}

bool CLMR::get_ai_auto_play(const MAHS& hand, unsigned char& out) {
  if (hand.empty()) return false;
  RobotGroups& walk = robot_groups();
  Counts a(hand);
  Counts b = a;
  const std::size_t in_a = read_greedy(walk, hand, true, a, nullptr);
  const std::size_t in_b = read_greedy(walk, hand, false, b, nullptr);
  const auto draw = [&](const Counts& primary, const Counts& fallback) {
    return draw_from(hand, primary, fallback, walk.left_a, out);
  };
  const auto partials = [&](Counts& chowed, Counts& punged) {
    return std::pair{read_partial_chows(walk, hand, chowed, nullptr),
                     read_partial_pungs(walk, hand, punged, nullptr)};
  };

  if (in_a != in_b) {
    const Counts& left = in_a > in_b ? a : b;
    if (left.held == 0) return false;
    Counts chowed = left;
    Counts punged = left;
    const auto [chows, pungs] = partials(chowed, punged);
    return pungs < chows ? draw(chowed, left) : draw(punged, left);
  }

  if (a.held == 0) return false;
  Counts chowed_a = a;
  Counts punged_a = a;
  const auto [chows_a, pungs_a] = partials(chowed_a, punged_a);
  // The same tiles left both ways read alike: the first reading is kept
  // unless the second leaves fewer, so the second need not be read.
  if (a.same_as(b, hand)) return pungs_a < chows_a ? draw(chowed_a, a) : draw(punged_a, a);
  Counts chowed_b = b;
  Counts punged_b = b;
  const auto [chows_b, pungs_b] = partials(chowed_b, punged_b);
  // Each side keeps the reading that leaves fewer tiles unpaired.
  const bool chow_b = chowed_b.held < chowed_a.held;
  const bool pung_b = punged_b.held < punged_a.held;
  const std::size_t chows = chow_b ? chows_b : chows_a;
  const std::size_t pungs = pung_b ? pungs_b : pungs_a;
  if (pungs < chows) return draw(chow_b ? chowed_b : chowed_a, chow_b ? b : a);
  return draw(pung_b ? punged_b : punged_a, pung_b ? b : a);
}

const MAHS& CLMR::kept_reading(const MAHS& hand) {
  RobotGroups& walk = robot_groups();
  for (const RobotGroups::Kept& kept : walk.kept) {
    if (kept.made == walk.made && kept.hand == hand) return kept.left;
  }
  RobotGroups::Kept& kept = walk.kept[walk.kept_next];
  walk.kept_next = (walk.kept_next + 1) % RobotGroups::kKept;
  kept.left = better_reading(hand, nullptr);
  kept.hand = hand;
  kept.made = walk.made;
  return kept.left;
}

bool CLMR::get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  return testchow(kept_reading(hand), mah, seat, out);
}

bool CLMR::get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  if (hand.empty()) return false;
  return testpung(kept_reading(hand), mah, seat, out);
}
