/*
 * Builds tile hands from one random generator, so a hand depends on the seed and on all the calls
 * made before it. hands() picks a shape and a joker count by index and leaves the building to
 * hand(), which draws from a wall of four copies a kind or cuts down a built winner. Jokers go in
 * last, over tiles already dealt.
 */
#include "tests/rules/SeededHands.h"

#include <algorithm>
#include <array>

const MAHS& SeededHands::kinds() {
  static const MAHS all = [] {
    MAHS mahs;
    for (const unsigned char suit : {0x10, 0x20, 0x30}) {
      for (unsigned char rank = 1; rank <= 9; ++rank) mahs.push_back(suit + rank);
    }
    for (const unsigned char mah : {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53}) mahs.push_back(mah);
    return mahs;
  }();
  return all;
}

// The size must not exceed four times the number of kinds, 36 for one suit; beyond that resize
// would pad the hand with zero codes.
MAHS SeededHands::from_wall(const MAHS& of, std::size_t size) {
  MAHS wall;
  for (const unsigned char mah : of) wall.insert(wall.end(), 4, mah);
  std::shuffle(wall.begin(), wall.end(), rng);
  wall.resize(size);
  return wall;
}

// Takes a pair and four groups at random and starts over when any tile occurs more than four
// times, so the result is a hand the wall can hold.
MAHS SeededHands::winner() {
  const MAHS& all = kinds();
  for (;;) {
    std::array<int, 256> counts{};
    const unsigned char pair = all[rng() % all.size()];
    MAHS mahs = {pair, pair};
    while (mahs.size() < 14) {
      unsigned char first = all[rng() % all.size()];
      // A run needs a suit tile of rank 7 or less: 0x17 gives 0x17, 0x18, 0x19, while 0x18 would
      // leave the suit.
      const bool chow = first < 0x40 && (first & 0x0f) <= 7 && rng() % 2 == 0;
      for (int i = 0; i < 3; ++i) mahs.push_back(chow ? static_cast<unsigned char>(first + i) : first);
    }
    for (const unsigned char mah : mahs) ++counts[mah];
    if (std::all_of(counts.begin(), counts.end(), [](int c) { return c <= 4; })) return mahs;
  }
}

MAHS SeededHands::hand(Shape shape, std::size_t size, int jokers, unsigned char joker) {
  MAHS mahs;
  switch (shape) {
    case Shape::DRAW: mahs = from_wall(kinds(), size); break;
    case Shape::WINNER:
    case Shape::CHANGED:
      mahs = winner();
      // The new tile may equal the old one or be a fifth copy, so a changed hand can still win.
      if (shape == Shape::CHANGED) mahs[rng() % mahs.size()] = kinds()[rng() % kinds().size()];
      std::shuffle(mahs.begin(), mahs.end(), rng);
      mahs.resize(size);
      break;
    case Shape::ONE_SUIT:
    case Shape::TWO_SUITS: {
      const unsigned first = rng() % 3;
      MAHS suits;
      const auto add_suit = [&](unsigned suit) {
        for (unsigned char rank = 1; rank <= 9; ++rank) {
          suits.push_back(static_cast<unsigned char>(0x10 * (suit + 1) + rank));
        }
      };
      add_suit(first);
      // Adds 1 or 2 modulo 3, which never gives the first suit again: first 2 leads to 0 or 1.
      if (shape == Shape::TWO_SUITS) add_suit((first + 1 + rng() % 2) % 3);
      mahs = from_wall(suits, size);
      break;
    }
  }
  // The hand is already in random order, so overwriting the front replaces random tiles; the
  // shuffle after it spreads the jokers.
  for (int i = 0; i < jokers && i < static_cast<int>(mahs.size()); ++i) mahs[i] = joker;
  std::shuffle(mahs.begin(), mahs.end(), rng);
  return mahs;
}

std::vector<MAHS> SeededHands::hands(std::size_t count, std::size_t size, int max_jokers,
                                     unsigned char joker) {
  std::vector<MAHS> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Shape shape = kShapes[i % std::size(kShapes)];
    // The joker count moves on after a full round of shapes, so each shape meets each count: with
    // max_jokers 4, hands 0 to 4 have none, 5 to 9 have one, and hand 25 starts at none again.
    const int jokers = static_cast<int>((i / std::size(kShapes)) % (max_jokers + 1));
    out.push_back(hand(shape, size, jokers, joker));
  }
  return out;
}
