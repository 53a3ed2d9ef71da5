// Every table packet is written and read through the streams: one encode
// plus decode of a discard and of a full seat record, beside a memcpy of the
// same bytes. Aim: within 10x of the memcpy.
#include "server/MahMessages.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

msgPlay Discard() {
  msgPlay play{};
  play.Seat = 2;
  play.Mah = 0x15;
  return play;
}

// 9 melds and 21 hand tiles.
msgPlayerMah FullSeat() {
  msgPlayerMah rec{};
  rec.Seat = 2;
  rec.CombCount = 9;
  for (int i = 0; i < 9; ++i) {
    const unsigned char first = static_cast<unsigned char>(0x11 + i % 7);
    TCOMB chow;
    chow.mahs = {first, static_cast<unsigned char>(first + 1), static_cast<unsigned char>(first + 2)};
    chow.outmahs = {first};
    chow.seat = 1;
    chow.kind = TCOMB::KIND_CHOW;
    Comb_Comb(chow, rec.Combs[i]);
  }
  rec.Hands.assign(MAHS(21, 0x35));
  return rec;
}

template <typename R>
void EncodeDecode(benchmark::State& state, const R& rec) {
  char body[R::MAX_BODY];
  R back;
  for (auto _ : state) {
    bostream out(false);
    out.attach(body, sizeof body);
    out << rec;
    bistream in(false);
    in.attach(body, out.length());
    in >> back;
    benchmark::DoNotOptimize(back);
  }
  bostream out(false);
  out.attach(body, sizeof body);
  out << rec;
  state.counters["bytes"] = static_cast<double>(out.length());
}

// The same bytes there and back with memcpy, as the floor.
template <typename R>
void Memcpy(benchmark::State& state, const R& rec) {
  char body[R::MAX_BODY];
  bostream out(false);
  out.attach(body, sizeof body);
  out << rec;
  const auto n = static_cast<std::size_t>(out.length());
  char there[R::MAX_BODY];
  char back[R::MAX_BODY];
  for (auto _ : state) {
    benchmark::DoNotOptimize(body);
    std::memcpy(there, body, n);
    benchmark::ClobberMemory();
    std::memcpy(back, there, n);
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(n);
}

void BM_MsgPlayEncodeDecode(benchmark::State& state) { EncodeDecode(state, Discard()); }
BENCHMARK(BM_MsgPlayEncodeDecode);

void BM_MsgPlayMemcpy(benchmark::State& state) { Memcpy(state, Discard()); }
BENCHMARK(BM_MsgPlayMemcpy);

void BM_MsgPlayerMahEncodeDecode(benchmark::State& state) { EncodeDecode(state, FullSeat()); }
BENCHMARK(BM_MsgPlayerMahEncodeDecode);

void BM_MsgPlayerMahMemcpy(benchmark::State& state) { Memcpy(state, FullSeat()); }
BENCHMARK(BM_MsgPlayerMahMemcpy);

}  // namespace
