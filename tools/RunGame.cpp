// One headless single-player game, printed: run_game [seed]. The seed picks
// the start time of the fake clock, which decides the whole game.

#include "tools/harness/GameHarness.h"
#include "tools/GameTranscript.h"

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
  const bool ended = game.Play(1, 20000) >= 0;
  for (const std::string& line : GameTranscript().Print(game.sender.Received(), *seed))
    std::printf("%s\n", line.c_str());
  return ended ? 0 : 1;
}
