#include "rules/FanTypes.h"

#include "rules/fans/FanScansA.h"

short _IsFanTypeQueYiMen::operator()(short, bool) {
  return fanscans::suits_marked(fanscans::first_marks(*getmf(), fanscans::MARK_SUITS)) == 2 ? 1 : 0;
}
