#pragma once
// A chance source for tests: installed while it lives, it hands out the
// given values in order, starting again at the front when they run out,
// and records every seed.

#include "rules/MahChance.h"

#include <cstddef>
#include <vector>

class ScriptedChance : public MahChance::Source {
 public:
  explicit ScriptedChance(std::vector<long> values);
  ~ScriptedChance() override;

  ScriptedChance(const ScriptedChance&) = delete;
  ScriptedChance& operator=(const ScriptedChance&) = delete;

  long draw() override;
  void seed(long value) override;

  std::size_t draws() const { return drawn; }
  const std::vector<long>& seeds() const { return seeded; }

 private:
  std::vector<long> script;
  std::size_t drawn = 0;
  std::vector<long> seeded;
  MahChance::Source* before;
};
