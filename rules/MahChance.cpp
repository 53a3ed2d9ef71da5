/*
 * Sends draws and seeds through one switchable pointer, with the platform's 48-bit generator as
 * the fallback while it is null.
 */
#include "rules/MahChance.h"

#include <cstdlib>

namespace {

MahChance::Source* installed = nullptr;

}  // namespace

long MahChance::draw() { return installed ? installed->draw() : lrand48(); }

void MahChance::seed(long value) {
  if (installed) {
    installed->seed(value);
  } else {
    srand48(value);
  }
}

MahChance::Source* MahChance::install(Source* source) {
  Source* const before = installed;
  installed = source;
  return before;
}
