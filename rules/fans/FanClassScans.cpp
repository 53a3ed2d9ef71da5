#include "rules/fans/FanClassScans.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <algorithm>
#include <bit>

namespace fanrules {

unsigned class_mark(CMahRule& mr, unsigned char mah) {
  if (mr.iswan(mah)) return MARK_WAN;
  if (mr.istiao(mah)) return MARK_TIAO;
  if (mr.istong(mah)) return MARK_TONG;
  if (mr.iszi(mah)) return MARK_ZI;
  return 0;
}

unsigned first_marks(CMahFan& mf, unsigned wanted) {
  CMahRule& mr = *mf.getmr();
  COMBS melds;
  mf.getcombs(melds);
  unsigned marks = 0;
  for (const TCOMB& comb : melds) {
    for (const unsigned char mah : comb.valmahs) {
      const unsigned mark = class_mark(mr, mah) & wanted;
      if (mark != 0) {
        marks |= mark;
        break;
      }
    }
  }
  return marks;
}

int suits_marked(unsigned marks) { return std::popcount(marks & MARK_SUITS); }

unsigned char suited_mah(unsigned char suit, unsigned char rank) {
  return static_cast<unsigned char>((suit << 4) | rank);
}

bool has_kind(const COMBS& melds, std::initializer_list<unsigned char> kinds) {
  return std::any_of(melds.begin(), melds.end(), [&](const TCOMB& comb) {
    return std::find(kinds.begin(), kinds.end(), comb.kind) != kinds.end();
  });
}

bool has_mixed_pair(CMahFan& mf) {
  COMBS melds;
  mf.getcombs(melds);
  return std::any_of(melds.begin(), melds.end(), [](const TCOMB& comb) {
    return comb.mahs.size() == 2 && comb.mahs[0] != comb.mahs[1];
  });
}

bool sole_winning_tile(CMahFan& mf, unsigned char& mah) {
  MAHS winning;
  mf.getmd()->get_hu_danfang(mf.getseat(), winning);
  if (winning.size() != 1) return false;
  mah = winning.front();
  return true;
}

unsigned char first_winning_tile(CMahFan& mf) {
  MAHS winning;
  mf.getmd()->get_hu_danfang(mf.getseat(), winning);
  return winning.empty() ? 0 : winning.front();
}

}  // namespace fanrules
