// Whole single-player games per second with the client logic: the headless
// table's pump plays seat 0 through the real client against the server and
// its three robots on the fake clocks, no checks, no log. Compare with
// bench_games, the server alone. Aim: 500 per core.
#include <benchmark/benchmark.h>

#include "tests/peers/HeadlessTable.h"

namespace {

void BM_ClientAndServerGames(benchmark::State& state) {
  HeadlessTable table(1700000000, 7, false, false);
  for (auto _ : state) {
    if (table.Play(table.Games() + 1, 20000) < 0) {
      state.SkipWithError("a game did not end");
      break;
    }
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(table.Games()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClientAndServerGames)->Unit(benchmark::kMicrosecond);

}  // namespace
