/*
 * Empties a node back to a childless one, ready for refilling.
 */
#include "rules/TSEPTREE.h"

void TSEPTREE::reset() {
  comb.reset();
  // Destroys the whole subtree, as each child owns its own subs.
  subs.clear();
}
