/*
 * Swaps itself in as the chance source when built and puts the earlier source back when destroyed,
 * so nested instances have to end in reverse order.
 */
#include "tests/rules/ScriptedChance.h"

#include <utility>

ScriptedChance::ScriptedChance(std::vector<long> values)
    : script(std::move(values)), before(MahChance::install(this)) {}

ScriptedChance::~ScriptedChance() { MahChance::install(before); }

long ScriptedChance::draw() {
  // A script of 3 and 5 draws 3, 5, 3; an empty one gives 0 and avoids a modulo by zero.
  const long value = script.empty() ? 0 : script[drawn % script.size()];
  ++drawn;
  return value;
}

void ScriptedChance::seed(long value) { seeded.push_back(value); }
