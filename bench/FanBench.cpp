// Fan counting under this ruleset's table: the best decomposition of a
// winning hand (countfan) and the minimum-fan test (reach_min_fan), on a
// hand without jokers and on one with four. Each prints its time per hand
// and per decomposition.
#include <benchmark/benchmark.h>

#include "tests/rules/RulesTable.h"

namespace {

constexpr unsigned char kJoker = 0x25;

// Seat 0 has drawn its fourteenth tile.
struct WinningHand {
  MAHS stands;
  unsigned char drawn;
};

// Pungs or chows of 1-3 characters, a chow and a pair: several readings.
const WinningHand kNoJoker = {
    {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x22, 0x23, 0x24, 0x33}, 0x33};
// Four jokers, one of them drawn: many readings.
const WinningHand kFourJokers = {
    {0x11, 0x12, 0x13, 0x22, 0x23, 0x24, 0x33, 0x33, 0x41, 0x41, kJoker, kJoker, kJoker}, kJoker};

void deal(RulesTable& rules, const WinningHand& hand) {
  rules.open_joker(kJoker);
  CMahDataEx& md = *rules.md;
  md.sethands(0, hand.stands);
  md.setdanfang(0, hand.drawn);
  md.set_who_play(0);
  md.set_just_took(hand.drawn);
  md.addstate(2);
  md.addstate(3);
}

// Per hand, and per decomposition scored.
void report(benchmark::State& state, RulesTable& rules) {
  SEPHANDS hands;
  rules.mf->sep_hu_stands(0, hands);
  state.counters["decompositions"] = static_cast<double>(hands.size());
  state.counters["per_decomposition"] =
      benchmark::Counter(static_cast<double>(state.iterations() * hands.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations());
}

void BM_CountFan(benchmark::State& state, const WinningHand& hand) {
  RulesTable rules;
  deal(rules, hand);
  COMBS groups;
  FANCNTS fans;
  for (auto _ : state) {
    rules.mf->countfan(0, groups, fans);
    benchmark::DoNotOptimize(fans.data());
  }
  report(state, rules);
}

void BM_ReachMinFan(benchmark::State& state, const WinningHand& hand) {
  RulesTable rules;
  deal(rules, hand);
  for (auto _ : state) benchmark::DoNotOptimize(rules.mf->reach_min_fan(0));
  report(state, rules);
}

// The decompositions alone, which countfan and reach_min_fan start with:
// the rest of their time is the scoring.
void BM_SepHuStands(benchmark::State& state, const WinningHand& hand) {
  RulesTable rules;
  deal(rules, hand);
  SEPHANDS hands;
  for (auto _ : state) {
    rules.mf->sep_hu_stands(0, hands);
    benchmark::DoNotOptimize(hands.data());
  }
  report(state, rules);
}

BENCHMARK_CAPTURE(BM_SepHuStands, no_joker, kNoJoker);
BENCHMARK_CAPTURE(BM_SepHuStands, four_jokers, kFourJokers);
BENCHMARK_CAPTURE(BM_CountFan, no_joker, kNoJoker);
BENCHMARK_CAPTURE(BM_CountFan, four_jokers, kFourJokers);
BENCHMARK_CAPTURE(BM_ReachMinFan, no_joker, kNoJoker);
BENCHMARK_CAPTURE(BM_ReachMinFan, four_jokers, kFourJokers);

}  // namespace
