// The client judge's ready-hand searches on 14-tile hands: the discards
// that leave a ready hand (test_twait_outs) and whether any does
// (fixtwait), without and with a joker in the hand. Aims: jokerless, at
// most 1.5 times the reference's 14-tile loop on the same hands (the
// "ratio" counter); with four jokers at most 25 µs a hand; make_act_power
// after a discard at most 1 µs.

#include "client/CCMahJudgeEx.h"
#include "rules/CMahData.h"
#include "rules/MahConfig.h"
#include "rules/TACTIONDATA.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/WaitReference.h"
#include "tests/rules/SeededHands.h"

namespace {

struct Table {
  Table() {
    mj = CCMahJudge::create_mah_judge();
    auto* ex = static_cast<CCMahJudgeEx*>(mj);
    init_mah_cfg(ex->getmdx(), ex->getmrx(), ex->getmfx());
    mj->set_max_player(4);
    mj->startgame();
  }
  ~Table() { CCMahJudge::release_mah_judge(mj); }
  void deal(bool joker) {
    CMahData* md = mj->getmd();
    if (joker) {
      md->setjokers({0x25});
      md->setinstds({0x53});
      mj->init_joker_groups();
    }
    md->sethands(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x22, 0x23, 0x24, 0x29, 0x33});
    md->setdanfang(0, joker ? 0x25 : 0x31);
  }
  CCMahJudge* mj;
};

void BM_TestTwaitOuts(benchmark::State& state) {
  Table table;
  table.deal(state.range(0) != 0);
  MAHS outs;
  for (auto _ : state) {
    table.mj->test_twait_outs(0, outs);
    benchmark::DoNotOptimize(outs.data());
  }
  state.SetLabel(state.range(0) != 0 ? "one joker" : "no joker");
}

void BM_FixTwait(benchmark::State& state) {
  Table table;
  table.deal(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(table.mj->fixtwait(0));
  state.SetLabel(state.range(0) != 0 ? "one joker" : "no joker");
}

// The same search on seeded 14-tile hands: jokerless beside the
// table-lookup reference's 14-tile loop, and with up to four of the joker
// 0x25 in the hand.
void BM_SeededTwaitOuts(benchmark::State& state) {
  const int jokers = static_cast<int>(state.range(0));
  Table table;
  CMahData* md = table.mj->getmd();
  if (jokers != 0) {
    md->setjokers({0x25});
    md->setinstds({0x53});
    table.mj->init_joker_groups();
  }
  const std::vector<MAHS> hands = SeededHands(31).hands(300, 14, jokers, 0x25);
  MAHS outs;
  const auto outs_of = [&](const MAHS& hand) {
    md->sethands(0, MAHS(hand.begin(), hand.end() - 1));
    md->setdanfang(0, hand.back());
    table.mj->test_twait_outs(0, outs);
    return outs;
  };
  ready_discards_beside_reference(state, hands, jokers == 0, outs_of);
}
BENCHMARK(BM_SeededTwaitOuts)->Arg(0)->Arg(4)->ArgName("jokers")->Unit(benchmark::kMillisecond);

// The powers after a discard: the client leaves them to the server, whose
// msgPower it applies, so the call computes nothing.
void BM_MakeActPowerAfterDiscard(benchmark::State& state) {
  Table table;
  table.deal(false);
  CMahData* md = table.mj->getmd();
  md->set_just_seat(0);
  md->set_just_played(0x31);
  md->addstate(TACTIONDATA::STATE_PLAYED);
  for (auto _ : state) benchmark::DoNotOptimize(table.mj->make_act_power());
}
BENCHMARK(BM_MakeActPowerAfterDiscard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK(BM_TestTwaitOuts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixTwait)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
