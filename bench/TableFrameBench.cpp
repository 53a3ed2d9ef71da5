// One finished frame of the table screen in the middle of a hand, headless
// at 960 x 640: the shipped layout with four player areas holding melds and
// hands, four discard areas in lines of six, four walls with gaps and the
// turn clock counting. A frame is the director's step and llvmpipe's
// drawing up to glFinish. Two figures per frame: the process's CPU time
// (llvmpipe's rasterising threads included) and the main thread's alone;
// the draw calls and the pixels repainted a frame beside them. The headless
// view draws a frame again only where it changed; the second benchmark
// draws every frame whole, as a window does. Aims: the main thread under
// 1 ms, the finished frame under 4 ms.

#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/TableRegistrar.h"
#include "table/tiles/WallMahUI.h"
#include "table/widgets/uiClock.h"

#include "client/TCOMB_C.h"
#include "config/CCfgUIEvent.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "lobby/LobbyRegistrar.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GuiHelpers.h"

#include "tests/GUI/Source/ManualTickClock.h"
#include "tests/table/MidHandTiles.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr UINT kTurnClock = 1;
constexpr UINT kTurnSeconds = 15;
constexpr float kFrame = 1.0f / 60;

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using midhand::Backs;
using midhand::Meld;
using midhand::Tiles;
using midhand::WallWithGaps;

std::string Seat(const char* prefix, int local) { return prefix + std::to_string(local); }

// The shipped table screen filled as in the middle of a hand; empty
// error() when everything was found.
class MidHandTable {
 public:
  MidHandTable() {
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    previousClock_ = SetTickClock(&ManualTickClock::Read);
    GetTickCount();
  }
  ~MidHandTable() {
    ui_.reset();
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    MahUI::ResetMahjongConfig();
    SetTickClock(previousClock_);
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }
  MidHandTable(const MidHandTable&) = delete;
  MidHandTable& operator=(const MidHandTable&) = delete;

  // Opens the view, the layout and fills the table; false with error() set.
  bool Build() {
    view_ = engine::HeadlessView::create(960, 640);
    if (!view_) return Fail("no headless GL context");
    director().setView(view_);
    engine::Scene* scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    auto* layer = engine::create<CBaseScene>();
    if (!layer) return Fail("the scene layer cannot be made");
    scene->addChild(layer);
    for (const char* res : {"Res/Mah.xml", "Res/Game.xml", "Res/Common.xml", "Res/Sound.xml", "Res/TV.xml",
                            "Res/Particle.xml", "Res/Card.xml", "Res/MainMenu.xml"}) {
      if (!CResMgr::instance()->parseXML(res)) return Fail(std::string("cannot read ") + res);
    }
    MahUI::ResetMahjongConfig();
    if (!MahUI::LoadMahjongConfig() || !RegisterConfigTypes() || !RegisterTableTypes() || !RegisterLobbyTypes()) {
      return Fail("the tile faces or the widget types cannot be set up");
    }
    auto* parent = new GUI();
    if (!parent->Create("parent", 960, 640, nullptr, nullptr)) return Fail("the parent widget cannot be made");
    layer->GetRootGui()->AppendChild(parent, 0, 0);
    ui_ = std::make_unique<CCfgUIEx>();
    if (!ui_->CreateCfgUI("FrameworkConfig.xml", "KW_FRAMEWORK", parent)) return Fail("no table layout");
    return Fill();
  }

  // One frame: the tick clock and the director moved on, the turn clock
  // restarted before it runs out.
  void Frame() {
    ManualTickClock::ms += 1000.0 / 60;
    if (clock_->GetSeconds() <= 2) clock_->SetClock(kTurnClock, kTurnSeconds);
    director().step(kFrame);
    glFinish();
  }

  const std::string& error() const { return error_; }

 private:
  static engine::Director& director() { return engine::Director::getInstance(); }

  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool Fill() {
    const TCOMBS_C melds[] = {
        {Meld(MahCodes::kKindPung, {65, 65, 65}, 65, 1)},
        {Meld(MahCodes::kKindPung, {49, 49, 49}, 49, 2), Meld(MahCodes::kKindChow, {18, 19, 20}, 19, 0)},
        {Meld(MahCodes::kKindChow, {33, 34, 35}, 34, 1), Meld(MahCodes::kKindPung, {81, 81, 81}, 81, 3)},
        {Meld(MahCodes::kKindKong, {25, 25, 25, 25}, 25, 2)},
    };
    const TMAHS_C discards = Tiles({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
    for (int local = 0; local < MahCodes::kSeats; ++local) {
      auto* area = dynamic_cast<PlayerMahUI*>(ui_->FindGui(Seat("KW_PLAYER_MAH_", local)));
      auto* out = dynamic_cast<OutMahUI*>(ui_->FindGui(Seat("KW_OUT_MAH_", local)));
      auto* wall = dynamic_cast<WallMahUI*>(ui_->FindGui(Seat("KW_WALL_MAH_", local)));
      if (!area || !out || !wall) return Fail("a seat's views are missing from the layout");
      const TCOMBS_C& own = melds[local];
      const bool bottom = local == MahCodes::kLocalBottom;
      TMAHS_C hand = bottom ? Tiles({33, 36, 37, 38, 53, 54, 55}) : Backs(13 - 3 * own.size());
      TMAHS_C drawn = bottom ? Tiles({66}) : TMAHS_C{};
      area->SetMahs(own, hand, drawn, PlayerMahUI::kShowNow);
      if (!out->SetLineLimit(6)) return Fail("the discards take no line limit");
      out->SetMahs(discards, MahCodes::kSetMahsResetNow);
      if (!wall->SetMahs(WallWithGaps())) return Fail("a wall takes no tiles");
    }
    clock_ = dynamic_cast<uiClock*>(ui_->FindGui("KW_MAH_CLOCK"));
    if (!clock_) return Fail("no turn clock in the layout");
    clock_->SetClock(kTurnClock, kTurnSeconds);
    clock_->SetLocal(MahCodes::kLocalBottom);
    // Let the deal's moves and the clock's first turn settle.
    for (int i = 0; i < 120; ++i) Frame();
    return true;
  }

  engine::HeadlessView* view_ = nullptr;
  std::unique_ptr<CCfgUIEx> ui_;
  uiClock* clock_ = nullptr;
  TickClock previousClock_ = nullptr;
  std::string error_;
};

// The frame as the headless view draws it (again only where it changed
// since the last), or drawn whole every time as a window's is.
void TableFrames(benchmark::State& state, bool whole) {
  MidHandTable table;
  if (!table.Build()) {
    state.SkipWithError(table.error().c_str());
    return;
  }
  engine::Renderer& renderer = engine::Renderer::instance();
  double process = 0;
  double mainThread = 0;
  double repainted = 0;
  unsigned drawCalls = 0;
  for (auto _ : state) {
    if (whole) renderer.repaintAll();
    const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    table.Frame();
    mainThread += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
    process += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    repainted += static_cast<double>(renderer.lastFrameStats().repaintedPixels);
    drawCalls += renderer.lastFrameStats().drawCalls;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["frame_cpu_ms"] = 1000 * process / frames;
  state.counters["main_thread_ms"] = 1000 * mainThread / frames;
  state.counters["draw_calls"] = drawCalls / frames;
  state.counters["repainted_px"] = repainted / frames;
  state.counters["quads"] = renderer.lastFrameStats().quads;
}

void BM_TableFrame(benchmark::State& state) { TableFrames(state, false); }
void BM_TableFrameDrawnWhole(benchmark::State& state) { TableFrames(state, true); }

BENCHMARK(BM_TableFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameDrawnWhole)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
