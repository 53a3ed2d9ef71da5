// Whole single-player games per second: seat 0 in trust mode and three
// robots through the console, on the fake clock. Aim: 2,000 per core.
#include <benchmark/benchmark.h>

#include "tests/peers/GameHarness.h"

namespace {

void BM_WholeGames(benchmark::State& state) {
  GameHarness game(1700000000, ScriptedSender::Mode::Trust, false);
  for (auto _ : state) {
    if (game.Play(game.sender.Games() + 1, 20000) < 0) {
      state.SkipWithError("a game did not end");
      break;
    }
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(game.sender.Games()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond);

}  // namespace
