#pragma once
// A chance source for tests and benchmarks: installed while it lives, it
// runs the 48-bit linear congruential sequence of lrand48 on its own state,
// so a seed gives the same values whatever else in the process draws.

#include "rules/MahChance.h"

#include <cstdint>

class SeededChance : public MahChance::Source {
 public:
  explicit SeededChance(long value);
  ~SeededChance() override;

  SeededChance(const SeededChance&) = delete;
  SeededChance& operator=(const SeededChance&) = delete;

  long draw() override;
  void seed(long value) override;

 private:
  std::uint64_t state = 0;
  MahChance::Source* before;
};
