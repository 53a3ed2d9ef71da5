#pragma once
// Seeded hands for the differential tests and the benchmarks of the win
// and ready searches, the same for every run of a seed: random draws from
// the wall, built winners (a pair and sets of the standard groups), built
// winners with one tile changed, and dense hands of one or two number
// suits; any number of their tiles then replaced by a joker tile.
//
//   SeededHands source(7);
//   for (const MAHS& hand : source.hands(1000, 14, 4, 0x53)) ...

#include "rules/CMahBaseFunc.h"

#include <cstdint>
#include <random>
#include <vector>

class SeededHands {
 public:
  enum class Shape { DRAW, WINNER, CHANGED, ONE_SUIT, TWO_SUITS };
  static constexpr Shape kShapes[] = {Shape::DRAW, Shape::WINNER, Shape::CHANGED, Shape::ONE_SUIT,
                                      Shape::TWO_SUITS};

  explicit SeededHands(std::uint32_t seed) : rng(seed) {}

  // A hand of `size` tiles (at most 14; a built hand of fewer loses tiles
  // at random), `jokers` of its places then holding `joker`; unordered.
  MAHS hand(Shape shape, std::size_t size, int jokers, unsigned char joker);
  // `count` hands, the shapes and the joker counts 0 to `max_jokers`
  // taken in turn.
  std::vector<MAHS> hands(std::size_t count, std::size_t size, int max_jokers,
                          unsigned char joker);

  // The 34 kinds of the standard tile set, ascending.
  static const MAHS& kinds();

 private:
  MAHS from_wall(const MAHS& kinds, std::size_t size);
  MAHS winner();

  std::mt19937 rng;
};
