// Hand decomposition, the judge's wait search and the count-array win test:
// the rule object's hot paths, under this ruleset's groups and jokers.
#include "rules/CMahRule.h"
#include "rules/MahJudgeCore.h"

#include <benchmark/benchmark.h>

#include "bench/WaitReference.h"
#include "tests/rules/RulesTable.h"
#include "tests/rules/SeededHands.h"

namespace {

constexpr unsigned char kOpened = 0x16;  // the joker of these hands
constexpr unsigned char J = kOpened;

struct Table {
  Table() : jokers(rules.open_joker(kOpened)) {}
  RulesTable rules;
  CMahRule& rule = *rules.mr;
  TJOKERDATA jokers;
};

Table& table() {
  static Table one;
  return one;
}

const MAHS kWinning = {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13,
                       0x13, 0x13, 0x25, 0x26, 0x27, 0x35, 0x35};
const MAHS kWinningJokers = {J, J, J, J, 0x11, 0x11, 0x12, 0x12, 0x13, 0x13, 0x25, 0x26, 0x35, 0x35};
const MAHS kNeverWins = {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33,
                         0x36, 0x39, 0x41, 0x42, 0x43, 0x51, 0x52};
const MAHS kNeverWinsJokers = {J, J, J, J, 0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41, 0x42, 0x43, 0x44};

const MAHS& hand_of(const benchmark::State& state, const MAHS& plain, const MAHS& with_jokers) {
  return state.range(0) == 0 ? plain : with_jokers;
}

// Types 1 and 2 of a winning hand; the time per decomposition produced is
// the figure to watch.
void BM_Decompose(benchmark::State& state) {
  Table& t = table();
  MAHS hand = hand_of(state, kWinning, kWinningJokers);
  t.rule.ordermahs(hand, t.jokers);
  SEPHANDS out;
  std::size_t made = 0;
  for (auto _ : state) {
    for (const short type : {1, 2}) {
      t.rule.sep_hu_stands(type, hand, t.jokers, out);
      made += out.size();
    }
  }
  state.counters["readings_per_hand"] =
      static_cast<double>(made) / static_cast<double>(state.iterations());
  state.counters["time_per_reading"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_Decompose)->Arg(0)->Arg(4)->ArgName("jokers");

// The judge's search for a discard that leaves a ready hand: each distinct
// standing tile replaced by each tile kind, types 1 and 2 tried, on a hand
// where nothing wins so that the whole search runs.
void BM_WaitSearch(benchmark::State& state) {
  Table& t = table();
  MAHS stands = hand_of(state, kNeverWins, kNeverWinsJokers);
  t.rule.ordermahs(stands, t.jokers);
  MAHS kinds;
  MAHS all;
  t.rule.get_all_mahs(all);
  for (const unsigned char mah : all) {
    if (!CMahBaseFunc::is_sub_mah(kinds, mah)) kinds.push_back(mah);
  }
  MAHS distinct;
  for (const unsigned char mah : stands) {
    if (!CMahBaseFunc::is_sub_mah(distinct, mah)) distinct.push_back(mah);
  }
  MAHS tiles;
  for (auto _ : state) {
    bool wins = false;
    for (const unsigned char d : distinct) {
      for (const unsigned char k : kinds) {
        tiles = stands;
        *std::find(tiles.begin(), tiles.end(), d) = k;
        for (const short type : {1, 2}) wins = wins || t.rule.has_sep_hu_stands(type, tiles, t.jokers);
      }
    }
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_WaitSearch)->Arg(0)->Arg(4)->ArgName("jokers")->Unit(benchmark::kMicrosecond);

void BM_HuTest_3n2(benchmark::State& state) {
  Table& t = table();
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  t.rule.format_each_count(hand_of(state, kWinning, kWinningJokers), t.jokers, counts, jokercnt);
  for (auto _ : state) benchmark::DoNotOptimize(t.rule.HuTest_3n2(counts, jokercnt));
}
BENCHMARK(BM_HuTest_3n2)->Arg(0)->Arg(4)->ArgName("jokers");

// Every winning tile of a 13-tile jokerless hand, the ready search's
// kinds tried in ascending order, beside the table-lookup reference on
// the same seeded hands.
void BM_WaitSet13(benchmark::State& state) {
  RulesTable t(";");
  MahJudgeCore core(*t.md, *t.mr, t.mf);
  ReadySearch search(*t.md, *t.mr, ReadySearch::Order::ASCENDING);
  SuitTableReference reference;
  const std::vector<MAHS> hands = SeededHands(23).hands(500, 13, 0, 0);
  for (const MAHS& hand : hands) {
    if (search.waits(hand) != reference.waits(hand)) {
      state.SkipWithError("the search and the reference disagree");
      return;
    }
  }
  std::size_t found = 0;
  side_by_side(
      state, hands.size(),
      [&] {
        for (const MAHS& hand : hands) found += search.waits(hand).size();
      },
      [&] {
        for (const MAHS& hand : hands) found += reference.waits(hand).size();
      });
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_WaitSet13)->Unit(benchmark::kMillisecond);

}  // namespace
