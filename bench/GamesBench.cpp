// Whole single-player games per second: seat 0 in trust mode and three
// robots through the console, on the fake clock. Aim: 2,000 per core.
#include <benchmark/benchmark.h>

#include "tools/harness/GameHarness.h"

namespace {

constexpr std::time_t kStart = 1700000000;

void BM_WholeGames(benchmark::State& state) {
  GameHarness game(kStart, ScriptedSender::Mode::Trust, false);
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

// The same first N games from the same start on every run, so that two
// builds (or two runs under an instruction counter, N apart) play the very
// same games: the difference of two lengths is the cost of warm games.
void BM_SameGames(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GameHarness game(kStart, ScriptedSender::Mode::Trust, false);
    if (game.Play(games, 20000 * games) < 0) {
      state.SkipWithError("a game did not end");
      break;
    }
  }
  state.counters["games/s"] = benchmark::Counter(
      static_cast<double>(games) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SameGames)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
