// A whole hand of four robots on the fake clock: the server mahjong logic
// with its judge, the fan count of the win, and every packet written.
#include <benchmark/benchmark.h>

#include "tests/server/MahTable.h"

namespace {

void BM_RobotHand(benchmark::State& state) {
  long seed = 1;
  long ticks = 0;
  for (auto _ : state) {
    MahTable t(seed++, {true, true, true, true});
    t.Start();
    ticks += t.RunHand(5000);
    benchmark::DoNotOptimize(t.table.packets.size());
  }
  state.counters["ticks/hand"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RobotHand)->Unit(benchmark::kMillisecond);

}  // namespace
