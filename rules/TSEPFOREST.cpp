/*
 * Empties a forest for refilling; clearing the trees destroys every nested node too.
 */
#include "rules/TSEPFOREST.h"

void TSEPFOREST::reset() {
  type = 0;
  trees.clear();
}
