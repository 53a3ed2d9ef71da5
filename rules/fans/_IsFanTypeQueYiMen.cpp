/*
 * Gives 1 when the collected marks cover exactly two suits.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanClassScans.h"

short _IsFanTypeQueYiMen::operator()(short, bool) {
  return fanrules::suits_marked(fanrules::first_marks(*getmf(), fanrules::MARK_SUITS)) == 2 ? 1 : 0;
}
