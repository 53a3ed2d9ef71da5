// The robot's play choice: a greedy reading of the hand into complete
// groups two ways (chows first, pungs first), partial groups among what is
// left, and a discard drawn among the tiles that fit nowhere.
#include "rules/CLMR.h"

#include "rules/MahChance.h"

#include <algorithm>

namespace {

// Takes each chow filed under each tile, up to four times while the copy
// still holds it.
void chow_phase(const MAHGROUPMAP& chows, const MAHS& tiles, MAHS& copy, MAHGROUPS& groups) {
  MAHS distinct;
  CMahBaseFunc::somes_ones(tiles, distinct);
  for (const unsigned char mah : distinct) {
    const auto entry = chows.find(mah);
    if (entry == chows.end()) continue;
    for (const MAHS& group : entry->second) {
      for (int i = 0; i < 4 && CMahBaseFunc::delmahs(copy, group); ++i) groups.push_back(group);
    }
  }
}

// Takes the pungs filed under each tile in order, stopping at the first one
// the copy cannot give.
void pung_phase(const MAHGROUPMAP& pungs, const MAHS& tiles, MAHS& copy, MAHGROUPS& groups) {
  MAHS distinct;
  CMahBaseFunc::somes_ones(tiles, distinct);
  for (const unsigned char mah : distinct) {
    const auto entry = pungs.find(mah);
    if (entry == pungs.end()) continue;
    for (const MAHS& group : entry->second) {
      if (!CMahBaseFunc::delmahs(copy, group)) break;
      groups.push_back(group);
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

}  // namespace

bool CLMR::sepchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  MAHS copy = mahs;
  chow_phase(chows, mahs, copy, groups);
  const MAHS rest = copy;
  pung_phase(pungs, rest, copy, groups);
  left = std::move(copy);
  return true;
}

bool CLMR::seppung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  MAHS copy = mahs;
  pung_phase(pungs, mahs, copy, groups);
  const MAHS rest = copy;
  chow_phase(chows, rest, copy, groups);
  left = std::move(copy);
  return true;
}

bool CLMR::sepsubchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  MAHS copy = mahs;
  MAHS distinct;
  somes_ones(mahs, distinct);
  // One working pair, filled for each partner: this runs for every robot
  // discard.
  MAHS two(2);
  for (const unsigned char mah : distinct) {
    for (const MAHS& group : filed_under(chows, mah)) {
      // The group's other tiles: all but its first copy of the tile.
      const auto own = std::find(group.begin(), group.end(), mah);
      for (auto other = group.begin(); other != group.end(); ++other) {
        if (other == own) continue;
        two[0] = mah;
        two[1] = *other;
        for (int i = 0; i < 4 && delmahs(copy, two); ++i) groups.push_back(two);
      }
    }
  }
  left = std::move(copy);
  return true;
}

bool CLMR::sepsubpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  MAHS copy = mahs;
  MAHS distinct;
  somes_ones(mahs, distinct);
  for (const unsigned char mah : distinct) {
    for (const MAHS& group : filed_under(pungs, mah)) {
      MAHS part = group;
      delmah(part, mah);
      if (!delmahs(copy, part)) break;
      groups.push_back(part);
    }
  }
  left = std::move(copy);
  return true;
}

bool CLMR::sepchowpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left) {
  if (mahs.empty()) return false;
  Reading a;
  Reading b;
  sepchow(mahs, a.groups, a.left);
  seppung(mahs, b.groups, b.left);
  const auto partial_score = [this](const MAHS& tiles) {
    Reading chowed;
    Reading punged;
    sepsubchow(tiles, chowed.groups, chowed.left);
    sepsubpung(tiles, punged.groups, punged.left);
    return std::max(chowed.groups.size(), punged.groups.size());
  };
  bool take_b = b.groups.size() > a.groups.size();
  if (a.groups.size() == b.groups.size()) take_b = partial_score(b.left) > partial_score(a.left);
  Reading& best = take_b ? b : a;
  groups = std::move(best.groups);
  left = std::move(best.left);
  return true;
}

bool CLMR::get_ai_auto_play(const MAHS& hand, unsigned char& out) {
  if (hand.empty()) return false;
  Reading a;
  Reading b;
  sepchow(hand, a.groups, a.left);
  seppung(hand, b.groups, b.left);

  if (a.groups.size() != b.groups.size()) {
    const MAHS& left = a.groups.size() > b.groups.size() ? a.left : b.left;
    if (left.empty()) return false;
    Reading chowed;
    Reading punged;
    sepsubchow(left, chowed.groups, chowed.left);
    sepsubpung(left, punged.groups, punged.left);
    return punged.groups.size() < chowed.groups.size() ? draw_from(chowed.left, left, out)
                                                       : draw_from(punged.left, left, out);
  }

  if (a.left.empty()) return false;
  Reading chowed_a, chowed_b, punged_a, punged_b;
  sepsubchow(a.left, chowed_a.groups, chowed_a.left);
  sepsubchow(b.left, chowed_b.groups, chowed_b.left);
  sepsubpung(a.left, punged_a.groups, punged_a.left);
  sepsubpung(b.left, punged_b.groups, punged_b.left);
  // Each side keeps the reading that leaves fewer tiles unpaired.
  const bool chow_b = chowed_b.left.size() < chowed_a.left.size();
  const bool pung_b = punged_b.left.size() < punged_a.left.size();
  const Reading& chowed = chow_b ? chowed_b : chowed_a;
  const Reading& punged = pung_b ? punged_b : punged_a;
  if (punged.groups.size() < chowed.groups.size()) {
    return draw_from(chowed.left, chow_b ? b.left : a.left, out);
  }
  return draw_from(punged.left, pung_b ? b.left : a.left, out);
}

bool CLMR::get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  MAHGROUPS groups;
  MAHS left;
  if (!sepchowpung(hand, groups, left)) return false;
  return testchow(left, mah, seat, out);
}

bool CLMR::get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out) {
  MAHGROUPS groups;
  MAHS left;
  if (!sepchowpung(hand, groups, left)) return false;
  return testpung(left, mah, seat, out);
}
