#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/fans/FanScansA.h"

short _IsFanTypeQingYiSe::operator()(short, bool) {
  COMBS melds;
  getmf()->getcombs(melds);
  if (melds.size() <= 1) return 0;
  const CMahData& md = *getmd();
  MAHS jokers;
  md.getjokers(jokers);
  unsigned marks = 0;
  for (const TCOMB& comb : melds) {
    for (unsigned char mah : comb.valmahs) {
      if (md.isjoker(mah)) continue;
      // The stand-in tile plays as the joker's own face.
      if (md.isinstd(mah) && !jokers.empty()) mah = jokers.front();
      const unsigned mark = fanscans::class_mark(*getmr(), mah);
      if (mark == fanscans::MARK_ZI) return 0;
      if (mark != 0) {
        marks |= mark;
        break;
      }
    }
  }
  return fanscans::suits_marked(marks) == 1 ? 1 : 0;
}
