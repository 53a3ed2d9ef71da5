#include "rules/FanTypes.h"

#include "rules/fans/FanScansA.h"

short _IsFanTypeHunYiSe::operator()(short, bool) {
  const unsigned marks = fanscans::first_marks(*getmf(), fanscans::MARK_SUITS | fanscans::MARK_ZI);
  return (marks & fanscans::MARK_ZI) != 0 && fanscans::suits_marked(marks) == 1 ? 1 : 0;
}
