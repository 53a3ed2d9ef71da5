/*
 * Pays 1 when the marks show honours together with tiles of exactly one suit.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanClassScans.h"

short _IsFanTypeHunYiSe::operator()(short, bool) {
  const unsigned marks = fanrules::first_marks(*getmf(), fanrules::MARK_SUITS | fanrules::MARK_ZI);
  return (marks & fanrules::MARK_ZI) != 0 && fanrules::suits_marked(marks) == 1 ? 1 : 0;
}
