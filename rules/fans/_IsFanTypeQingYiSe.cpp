/*
 * Collects suit marks meld by meld and gives 1 when exactly one suit is marked. Jokers are
 * skipped, and an honour met on the way ends the test with 0.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/fans/FanClassScans.h"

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
      const unsigned mark = fanrules::class_mark(*getmr(), mah);
      if (mark == fanrules::MARK_ZI) return 0;
      // The first marked tile settles its meld, so the break leaves the remaining tiles unread.
      if (mark != 0) {
        marks |= mark;
        break;
      }
    }
  }
  return fanrules::suits_marked(marks) == 1 ? 1 : 0;
}
