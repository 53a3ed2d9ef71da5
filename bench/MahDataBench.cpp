// The wall walk: the judge draws every tile of a hand through takeasc and
// takedesc, and every wall message lays the queue out on the ring.
#include "rules/CMahData.h"

#include <benchmark/benchmark.h>

namespace {

MAHS full_wall() {
  MAHS wall;
  for (const unsigned char first : {0x11, 0x21, 0x31}) {
    for (int rank = 0; rank < 9; ++rank)
      wall.insert(wall.end(), 4, static_cast<unsigned char>(first + rank));
  }
  for (int code = 0x41; code <= 0x44; ++code)
    wall.insert(wall.end(), 4, static_cast<unsigned char>(code));
  for (int code = 0x51; code <= 0x53; ++code)
    wall.insert(wall.end(), 4, static_cast<unsigned char>(code));
  return wall;
}

// A broken wall with a few places turned up or barred, as after the deal.
void prepare(CMahData& md, const MAHS& wall) {
  md.set_wall_nums("34,34,34,34");
  md.setwalls(wall);
  md.setasc(40);
  md.setdesc(41);
  md.setopens({{41, 0x25}, {42, 0x26}});
  md.setinvlds({{10, 0x11}, {100, 0x12}});
}

void BM_DrawWholeWall(benchmark::State& state) {
  const MAHS wall = full_wall();
  CMahData md;
  for (auto _ : state) {
    prepare(md, wall);
    while (md.countwalls() > 0) {
      benchmark::DoNotOptimize(md.takeasc());
      if (md.countwalls() > 0) benchmark::DoNotOptimize(md.takedesc());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(wall.size()));
}
BENCHMARK(BM_DrawWholeWall);

void BM_WallMahs(benchmark::State& state) {
  const MAHS wall = full_wall();
  CMahData md;
  prepare(md, wall);
  std::vector<MAHS> sections;
  for (auto _ : state) {
    md.get_wall_mahs(sections);
    benchmark::DoNotOptimize(sections.data());
  }
}
BENCHMARK(BM_WallMahs);

}  // namespace
