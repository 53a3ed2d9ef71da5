#pragma once
// What the searches are measured against: a plain table-lookup win test
// for jokerless hands of the standard groups (chows in the three number
// suits, pungs of every kind, the seven pairs), and the loops over the 34
// kinds built on it. Each number suit is decided from a table over its
// nine counts, filled as it is asked; honours are decided by their counts.
// Used only beside the figures it is compared with.

#include "rules/MahTile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

class SuitTableReference {
 public:
  SuitTableReference() : memo(kKeys, 0) {}

  typedef std::array<unsigned char, 34> Counts;

  static Counts count(const MAHS& mahs) {
    Counts counts{};
    for (const unsigned char mah : mahs) ++counts[index(mah)];
    return counts;
  }

  // A standard hand (3n+2 tiles) or, of 14 tiles, seven pairs.
  bool wins(const Counts& counts) {
    int total = 0;
    bool pairs = true;
    for (const unsigned char c : counts) {
      total += c;
      pairs = pairs && c % 2 == 0;
    }
    if (total == 14 && pairs) return true;
    if (total % 3 != 2) return false;
    bool pair_seen = false;
    for (int suit = 0; suit < 3; ++suit) {
      int key = 0;
      int sum = 0;
      for (int rank = 8; rank >= 0; --rank) {
        key = key * 6 + counts[suit * 9 + rank];
        sum += counts[suit * 9 + rank];
      }
      if (sum % 3 == 1) return false;
      const bool pair = sum % 3 == 2;
      if (pair && pair_seen) return false;
      pair_seen = pair_seen || pair;
      if (!number_suit(key, pair)) return false;
    }
    for (int i = 27; i < 34; ++i) {
      if (counts[i] % 3 == 1) return false;
      if (counts[i] % 3 == 2) {
        if (pair_seen) return false;
        pair_seen = true;
      }
    }
    return pair_seen;
  }

  // Every kind, ascending, with which the hand wins.
  MAHS waits(const MAHS& hand) {
    Counts counts = count(hand);
    MAHS out;
    for (int i = 0; i < 34; ++i) {
      ++counts[i];
      if (wins(counts)) out.push_back(code(i));
      --counts[i];
    }
    return out;
  }

  // The distinct tiles, ascending, whose discard leaves a hand that waits.
  MAHS ready_discards(const MAHS& hand) {
    Counts counts = count(hand);
    MAHS out;
    for (int d = 0; d < 34; ++d) {
      if (counts[d] == 0) continue;
      --counts[d];
      bool ready = false;
      for (int i = 0; i < 34 && !ready; ++i) {
        ++counts[i];
        ready = wins(counts);
        --counts[i];
      }
      ++counts[d];
      if (ready) out.push_back(code(d));
    }
    return out;
  }

  static int index(unsigned char mah) {
    const int suit = mah >> 4;
    const int rank = (mah & 0x0f) - 1;
    return suit <= 3 ? (suit - 1) * 9 + rank : suit == 4 ? 27 + rank : 31 + rank;
  }
  static unsigned char code(int i) {
    if (i < 27) return static_cast<unsigned char>(0x11 + (i / 9) * 16 + i % 9);
    return static_cast<unsigned char>(i < 31 ? 0x41 + i - 27 : 0x51 + i - 31);
  }

 private:
  // Counts up to five: the loops try a fifth copy of a tile held four times.
  static constexpr int kKeys = 6 * 6 * 6 * 6 * 6 * 6 * 6 * 6 * 6;
  static constexpr int kPower[9] = {1, 6, 36, 216, 1296, 7776, 46656, 279936, 1679616};

  // Bits: 1 known without a pair, 2 its answer, 4 known with the pair, 8
  // its answer.
  bool number_suit(int key, bool pair) {
    const std::uint8_t known = pair ? 4 : 1;
    std::uint8_t& entry = memo[key];
    if ((entry & known) != 0) return (entry & (known << 1)) != 0;
    const bool answer = decide(key, pair);
    memo[key] |= static_cast<std::uint8_t>(known | (answer ? known << 1 : 0));
    return answer;
  }

  bool decide(int key, bool pair) {
    if (key == 0) return !pair;
    int c[9];
    for (int r = 0, k = key; r < 9; ++r, k /= 6) c[r] = k % 6;
    int low = 0;
    while (c[low] == 0) ++low;
    if (pair && c[low] >= 2 && number_suit(key - 2 * kPower[low], false)) return true;
    if (c[low] >= 3 && number_suit(key - 3 * kPower[low], pair)) return true;
    return low <= 6 && c[low + 1] > 0 && c[low + 2] > 0 &&
           number_suit(key - kPower[low] - kPower[low + 1] - kPower[low + 2], pair);
  }

  std::vector<std::uint8_t> memo;
};

// Runs `fast` then `reference` over the same hands at every iteration and
// reports the time per hand of each and their ratio, so that the two are
// measured on the same machine load.
template <class Fast, class Reference>
void side_by_side(benchmark::State& state, std::size_t hands, Fast fast, Reference reference) {
  typedef std::chrono::steady_clock Clock;
  Clock::duration fast_time{};
  Clock::duration reference_time{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    fast();
    const Clock::time_point middle = Clock::now();
    reference();
    reference_time += Clock::now() - middle;
    fast_time += middle - start;
  }
  const double per = static_cast<double>(hands) * static_cast<double>(state.iterations());
  const auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / per;
  };
  state.counters["us_per_hand"] = us(fast_time);
  state.counters["reference_us"] = us(reference_time);
  state.counters["ratio"] = us(fast_time) / us(reference_time);
}

// A judge's 14-tile discard search (`outs_of`: the discards that leave a
// ready hand, sorted) timed beside the reference's 14-tile loop over the
// same hands; jokerless hands are first checked to agree with it.
template <class OutsOf>
void ready_discards_beside_reference(benchmark::State& state, const std::vector<MAHS>& hands,
                                     bool jokerless, OutsOf outs_of) {
  SuitTableReference reference;
  if (jokerless) {
    for (const MAHS& hand : hands) {
      if (outs_of(hand) != reference.ready_discards(hand)) {
        state.SkipWithError("the judge and the reference disagree");
        return;
      }
    }
  }
  std::size_t found = 0;
  side_by_side(
      state, hands.size(),
      [&] {
        for (const MAHS& hand : hands) found += outs_of(hand).size();
      },
      [&] {
        for (const MAHS& hand : hands) found += reference.ready_discards(hand).size();
      });
  benchmark::DoNotOptimize(found);
}
