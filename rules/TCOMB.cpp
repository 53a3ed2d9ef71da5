/*
 * Returns a meld to its newly built state, and compares melds with the single numbers before the
 * lists.
 */
#include "rules/TCOMB.h"

void TCOMB::reset() {
  mahs.clear();
  valmahs.clear();
  outmahs.clear();
  // Not 0, which is a seat's own index.
  seat = -1;
  kind = KIND_NONE;
}

bool TCOMB::operator==(const TCOMB& other) const {
  return seat == other.seat && kind == other.kind && mahs == other.mahs &&
         outmahs == other.outmahs && valmahs.size() == other.valmahs.size();
}
