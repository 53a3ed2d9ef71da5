/*
 * Returns a reading to its new state, while the group list keeps its capacity.
 */
#include "rules/TSEPHAND.h"

void TSEPHAND::reset() {
  type = 0;
  combs.clear();
}
