// Unpacking the lobby's game list: the one streaming pass beside the scheme
// it replaced, which restarted uncompress from the first byte each time its
// buffer grew by 30,000 bytes. A 2 MiB list; aim: the pass grows with the
// list, the restarts with its square.
#include "app/caches/InflateText.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kListSize = 2u << 20;
constexpr std::size_t kCap = 16u << 20;

const std::vector<unsigned char>& packedList() {
  static const std::vector<unsigned char> bytes = [] {
    std::string text = "<gamelist>";
    for (int i = 0; text.size() < kListSize; ++i) text += "<room id=\"" + std::to_string(i) + "\" name=\"room\"/>";
    text += "</gamelist>";
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    packed.resize(size);
    return packed;
  }();
  return bytes;
}

void BM_StreamingPass(benchmark::State& state) {
  const std::vector<unsigned char>& packed = packedList();
  std::string out;
  std::string error;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InflateText(packed.data(), packed.size(), kCap, out, error));
  }
}
BENCHMARK(BM_StreamingPass)->Unit(benchmark::kMillisecond);

void BM_RestartedUncompressReference(benchmark::State& state) {
  const std::vector<unsigned char>& packed = packedList();
  constexpr uLongf kStep = 30000;
  for (auto _ : state) {
    std::vector<Bytef> buffer(kStep);
    for (;;) {
      uLongf unpacked = buffer.size();
      if (uncompress(buffer.data(), &unpacked, packed.data(), static_cast<uLong>(packed.size())) != Z_BUF_ERROR) break;
      buffer.resize(buffer.size() + kStep);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_RestartedUncompressReference)->Unit(benchmark::kMillisecond);

}  // namespace
