// The judge's hot paths: the powers of every seat, recomputed after each
// action (about 150 times a game), and the search for a discard that
// leaves a waiting hand.
#include "rules/CMahRule.h"
#include "rules/MahChance.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/WaitReference.h"
#include "tests/rules/SeededChance.h"
#include "tests/rules/SeededHands.h"
#include "tests/server/JudgeTable.h"

namespace {

// A dealt hand played on for a few turns of draws and discards, stopped
// after a discard or after the next draw.
void mid_hand(JudgeTable& t, bool after_draw) {
  SeededChance chance(5);
  t.deal();
  for (int turn = 0; turn < 24; ++turn) {
    const short who = t.md->get_who_play();
    MAHS stands;
    t.md->getstands(who, stands);
    for (const unsigned char mah : stands) {
      if (t.judge->play(who, mah) == 0) break;
    }
    if (turn == 23 && !after_draw) return;
    const short next = t.md->get_who_play();
    t.judge->take(next, t.md->takeasc());
  }
}

void BM_MakeActPower(benchmark::State& state) {
  JudgeTable t;
  mid_hand(t, state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(t.judge->make_act_power());
}
BENCHMARK(BM_MakeActPower)->Arg(1)->Arg(0)->ArgName("after_draw")->Unit(benchmark::kMicrosecond);

// After a discard with wins on a discard allowed (the discarder the banker
// at the third level): every other seat's win test runs, as the ruleset's
// refusals no longer settle it first.
void BM_MakeActPowerDiscardWins(benchmark::State& state) {
  JudgeTable t;
  mid_hand(t, false);
  t.judge->san_lao_zhuang_zimo = false;
  t.md->set_lao_zhuang(3);
  t.md->setbanker(t.md->get_just_seat());
  for (auto _ : state) benchmark::DoNotOptimize(t.judge->make_act_power());
}
BENCHMARK(BM_MakeActPowerDiscardWins)->Unit(benchmark::kMicrosecond);

// Fourteen standing tiles with the joker 0x53, none of whose discards
// leaves a wait, so that the whole search runs; and one that finds its
// discard at once.
void BM_FixTwait(benchmark::State& state) {
  JudgeTable t;
  const bool ready = state.range(0) == 1;
  t.seat(0, ready ? "17'18'19'33'34'35'49'50'51'65'65'83'66" : "17'20'23'34'37'40'51'54'57'65'66'67'83", "",
         "68");
  t.turn("3", 0, 3, 0x44);
  bool found = false;
  for (auto _ : state) benchmark::DoNotOptimize(found = t.judge->fixtwait(0));
  if (found != ready) state.SkipWithError("unexpected wait");
}
BENCHMARK(BM_FixTwait)->Arg(0)->Arg(1)->ArgName("ready")->Unit(benchmark::kMicrosecond);

// The discards of seeded 14-tile hands that leave a ready hand: jokerless
// beside the table-lookup reference's 14-tile loop, and with up to four of
// the joker 0x53 in the hand.
void BM_TestTwaitOuts(benchmark::State& state) {
  const int jokers = static_cast<int>(state.range(0));
  JudgeTable t(jokers == 0 ? ";" : "83;83");
  const std::vector<MAHS> hands = SeededHands(29).hands(300, 14, jokers, 0x53);
  MAHS outs;
  const auto outs_of = [&](const MAHS& hand) {
    t.md->sethands(0, MAHS(hand.begin(), hand.end() - 1));
    t.md->setdanfang(0, hand.back());
    t.judge->test_twait_outs(0, outs);
    std::sort(outs.begin(), outs.end());
    return outs;
  };
  ready_discards_beside_reference(state, hands, jokers == 0, outs_of);
}
BENCHMARK(BM_TestTwaitOuts)->Arg(0)->Arg(4)->ArgName("jokers")->Unit(benchmark::kMillisecond);

}  // namespace
