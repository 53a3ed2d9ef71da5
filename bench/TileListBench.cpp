// Tile-list operations and text forms sit under every decomposition and
// every record exchanged between the table data and its users.
#include "rules/CMahBaseFunc.h"

#include <benchmark/benchmark.h>

namespace {

const MAHS kHand = {0x11, 0x12, 0x13, 0x25, 0x25, 0x25, 0x31, 0x32, 0x33, 0x41, 0x41, 0x53, 0x53, 0x19};

void BM_DelmahsAllOrNothing(benchmark::State& state) {
  const MAHS gone = {0x25, 0x25, 0x25, 0x53};
  for (auto _ : state) {
    MAHS hand = kHand;
    benchmark::DoNotOptimize(CMahBaseFunc::delmahs(hand, gone));
  }
}
BENCHMARK(BM_DelmahsAllOrNothing);

void BM_CombsTextRoundTrip(benchmark::State& state) {
  COMBS combs(4);
  for (TCOMB& comb : combs) {
    comb.mahs = {0x11, 0x12, 0x13};
    comb.outmahs = {0x12};
    comb.seat = 2;
    comb.kind = TCOMB::KIND_CHOW;
  }
  COMBS read;
  for (auto _ : state) {
    CMahBaseFunc::s_combs(CMahBaseFunc::combs_s(combs), read);
    benchmark::DoNotOptimize(read.data());
  }
}
BENCHMARK(BM_CombsTextRoundTrip);

}  // namespace
