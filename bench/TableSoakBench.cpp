// An hour of single-player play on screen: the scene flow starts on the
// single-player table (scene 14), drawn headless at 960 x 640 on the fake
// clock, and the own seat is handed to its robot (the trust button) in
// every hand, the touch player starting each next hand, for the frames of
// an hour at 60 a second (216,000; the argument, or MAHJONG_SOAK_FRAMES
// when set above a minute's). Resident memory is read after the first
// minute and at the end, each time once the drawing has finished and
// malloc has given back its free pages; the growth between them is the
// figure (aim: within 10 MB), with malloc's blocks in use beside it, and
// the same reading at the first and the last deal after the first minute
// (the table in one state; the end's moment may hold an end panel or a
// deal's flights). Where it grew, the sites whose live
// allocations grew most are printed from counts kept by this program's
// operator new.

#include "tests/peers/TableOnScreen.h"
#include "tests/peers/TouchPlayer.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "table/frame/MainWnd.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Live bytes of operator new by the caller three frames up: a fixed table
// filled without allocating, guarded by a spin lock (other threads allocate
// too).
struct Site {
  void* callers[3] = {};
  long long bytes = 0;
  long long count = 0;
};
constexpr std::size_t kSites = 1 << 14;
Site g_sites[kSites];
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;
std::atomic<bool> g_counting{false};
thread_local bool t_inside = false;

// Before each block: the size and the site's slot (kSites: not counted).
struct alignas(std::max_align_t) Header {
  std::size_t size;
  std::size_t site;
};

std::size_t SiteOf(void* const (&callers)[3]) {
  std::size_t hash = 1469598103934665603ull;
  for (void* caller : callers) hash = (hash ^ reinterpret_cast<std::uintptr_t>(caller)) * 1099511628211ull;
  for (std::size_t probe = 0; probe < kSites; ++probe) {
    const std::size_t slot = (hash + probe) & (kSites - 1);
    Site& site = g_sites[slot];
    if (site.count == 0 && site.callers[0] == nullptr) {
      std::copy(std::begin(callers), std::end(callers), site.callers);
      return slot;
    }
    if (std::equal(std::begin(callers), std::end(callers), site.callers)) return slot;
  }
  return kSites;
}

void* Allocate(std::size_t size) {
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) throw std::bad_alloc();
  header->size = size;
  header->site = kSites;
  if (g_counting.load(std::memory_order_relaxed) && !t_inside) {
    t_inside = true;
    void* frames[5] = {};
    const int depth = backtrace(frames, 5);
    void* const callers[3] = {depth > 2 ? frames[2] : nullptr, depth > 3 ? frames[3] : nullptr,
                              depth > 4 ? frames[4] : nullptr};
    while (g_lock.test_and_set(std::memory_order_acquire)) {
    }
    header->site = SiteOf(callers);
    if (header->site < kSites) {
      g_sites[header->site].bytes += static_cast<long long>(size);
      ++g_sites[header->site].count;
    }
    g_lock.clear(std::memory_order_release);
    t_inside = false;
  }
  return header + 1;
}

void Release(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->site < kSites) {
    while (g_lock.test_and_set(std::memory_order_acquire)) {
    }
    g_sites[header->site].bytes -= static_cast<long long>(header->size);
    --g_sites[header->site].count;
    g_lock.clear(std::memory_order_release);
  }
  std::free(header);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

constexpr std::time_t kStart = 1700000000;
constexpr int kMinute = 60 * 60;

engine::Director& director() { return engine::Director::getInstance(); }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What malloc's main arena hands out now, whoever asked (C libraries and
// the GL driver included).
double MallocMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Resident memory once the drawing has finished and malloc has given its
// free pages back: the rasteriser's frame-to-frame memory and what malloc
// keeps of freed blocks swing the plain reading by tens of MB either way.
double SettledResidentMegabytes() {
  glFinish();
  malloc_trim(0);
  return ResidentMegabytes();
}

// Frames of play: an hour's, or MAHJONG_SOAK_FRAMES for a shorter look.
int SoakFrames(int hour) {
  const char* asked = std::getenv("MAHJONG_SOAK_FRAMES");
  const int frames = asked ? std::atoi(asked) : 0;
  return frames > 3600 ? frames : hour;
}

std::string Name(void* address) {
  char** symbols = backtrace_symbols(&address, 1);
  std::string text = symbols ? symbols[0] : "?";
  std::free(symbols);
  // "file(mangled+offset) [address]": the function's name made readable.
  const std::size_t open = text.find('('), plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  int status = 0;
  char* readable = abi::__cxa_demangle(text.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status);
  if (status == 0 && readable) text = readable;
  std::free(readable);
  return text.size() > 150 ? text.substr(0, 150) + "..." : text;
}

struct Grown {
  std::size_t slot;
  long long bytes;
  long long count;
};


void BM_TableSoak(benchmark::State& state) {
  const int frames = SoakFrames(static_cast<int>(state.range(0)));
  engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
  engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
  engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
  if (!view) {
    state.SkipWithError("no headless GL context");
    return;
  }
  view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
  director().setView(view);
  auto player = std::make_unique<TouchPlayer>(TableWidget, kStart);
  ISceneFlow::setStartScene(14);
  ISceneFlow::init();
  double firstMinute = 0;
  double mallocFirstMinute = 0;
  // The same readings at each deal after the first minute: the table in
  // the same state, whatever the end's moment holds.
  std::vector<double> atDeals;
  std::vector<Site> atFirstMinute;
  int hands = 0;
  bool panel = false;
  for (auto _ : state) {
    int played = 0;
    player->PlayUntil(
        [&] {
          if (++played == kMinute) {
            firstMinute = SettledResidentMegabytes();
            mallocFirstMinute = MallocMegabytes();
            g_counting = true;
          }
          // The own seat is handed to its robot whenever it is not.
          if (GUI* trust = TableWidget("KW_BTN_TRUST"); TouchPlayer::Shown(trust) && !TouchPlayer::Shown(TableWidget("KW_TRUST_PANEL")))
            TouchPlayer::Tap(trust);
          const bool shown = TouchPlayer::Shown(TableWidget("KW_END_PANEL"));
          hands += shown && !panel;
          if (panel && !shown && played > kMinute) atDeals.push_back(SettledResidentMegabytes());
          panel = shown;
          return false;
        },
        frames);
  }
  g_counting = false;
  const double end = SettledResidentMegabytes();
  state.counters["first_minute_mb"] = firstMinute;
  state.counters["end_mb"] = end;
  state.counters["growth_mb"] = end - firstMinute;
  state.counters["hands"] = hands;
  const double mallocEnd = MallocMegabytes();
  std::printf("soak: %d frames, %d hands; resident %.1f MB after the first minute, %.1f MB at the end (%+.1f MB)\n",
              frames, hands, firstMinute, end, end - firstMinute);
  if (atDeals.size() >= 2) {
    std::printf("soak: resident at the first deal after the first minute %.1f MB, at the last deal %.1f MB (%+.1f MB)\n",
                atDeals.front(), atDeals.back(), atDeals.back() - atDeals.front());
    state.counters["deal_growth_mb"] = atDeals.back() - atDeals.front();
  }
  std::printf("soak: malloc's blocks in use %.1f MB after the first minute, %.1f MB at the end (%+.1f MB)\n",
              mallocFirstMinute, mallocEnd, mallocEnd - mallocFirstMinute);
  std::vector<Grown> grown;
  while (g_lock.test_and_set(std::memory_order_acquire)) {
  }
  for (std::size_t slot = 0; slot < kSites; ++slot)
    if (g_sites[slot].bytes > 0) grown.push_back({slot, g_sites[slot].bytes, g_sites[slot].count});
  g_lock.clear(std::memory_order_release);
  std::sort(grown.begin(), grown.end(), [](const Grown& a, const Grown& b) { return a.bytes > b.bytes; });
  long long total = 0;
  for (const Grown& g : grown) total += g.bytes;
  std::printf("soak: %lld bytes live of what was allocated after the first minute\n", total);
  for (std::size_t i = 0; i < std::min<std::size_t>(grown.size(), 8); ++i) {
    const Site& site = g_sites[grown[i].slot];
    std::printf("  %lld bytes in %lld blocks from\n", grown[i].bytes, grown[i].count);
    for (void* caller : site.callers)
      if (caller) std::printf("    %s\n", Name(caller).c_str());
  }
  player.reset();
  CGAtr::ReleaseWillDeletes();
  director().end();
  director().step(0);
  engine::ReleasePool::instance().drain();
}

BENCHMARK(BM_TableSoak)->Arg(216000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
