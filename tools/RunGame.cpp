// One headless single-player game, printed: run_game [seed]. The seed picks
// the start time of the fake clock, which decides the whole game.

#include "tests/peers/GameHarness.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr long kMaxSeed = 2147483647;

// A whole number from 0 to kMaxSeed, written in decimal digits only.
std::optional<long> ParseSeed(const char* text) {
  if (text[0] < '0' || text[0] > '9') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (errno != 0 || *end != '\0' || value > kMaxSeed) return std::nullopt;
  return static_cast<long>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<long> seed = argc == 1 ? 1L : argc == 2 ? ParseSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::fprintf(stderr, "usage: run_game [seed]  (seed: a whole number from 0 to %ld)\n", kMaxSeed);
    return 2;
  }
  GameHarness game(1700000000 + *seed);
  const int ticks = game.Play(1, 20000);
  for (const std::string& line : game.sender.Transcript()) std::printf("%s\n", line.c_str());
  std::printf("\n== fans\n");
  for (const std::string& line : game.sender.Transcript()) {
    if (line.rfind("FanCnt", 0) == 0) std::printf("%s\n", line.c_str());
  }
  std::printf("== result\n");
  for (const std::string& line : game.sender.Transcript()) {
    if (line.rfind("EndResult", 0) == 0) std::printf("%s\n", line.substr(10).c_str());
  }
  std::printf("== score changes\n");
  if (ticks < 0 || game.sender.Results().empty()) {
    std::printf("the game did not end\n");
    return 1;
  }
  const auto& scores = game.sender.Results().front();
  std::printf("seat 0: %lld\nseat 1: %lld\nseat 2: %lld\nseat 3: %lld\n", scores[0], scores[1],
              scores[2], scores[3]);
  return 0;
}
