/*
 * Installs itself, seeds its own state, advances that state once a draw, and restores the earlier
 * source when destroyed.
 */
#include "tests/rules/SeededChance.h"

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

}  // namespace

SeededChance::SeededChance(long value) : before(MahChance::install(this)) { seed(value); }

SeededChance::~SeededChance() { MahChance::install(before); }

long SeededChance::draw() {
  state = (state * kMultiplier + kIncrement) & kMask;
  // Keeps the upper 31 of the 48 bits, so a draw lies in 0 to 2^31 - 1.
  return static_cast<long>(state >> 17);
}

void SeededChance::seed(long value) {
  state = ((static_cast<std::uint64_t>(value) & 0xFFFFFFFFULL) << 16) | 0x330E;
}
