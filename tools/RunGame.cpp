// One headless single-player game, printed: run_game [seed]. The seed picks
// the start time of the fake clock, which decides the whole game.

#include "tests/peers/GameHarness.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const long seed = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
  GameHarness game(1700000000 + seed);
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
