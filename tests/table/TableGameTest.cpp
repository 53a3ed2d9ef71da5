// A whole single-player hand played on screen: the scene flow starts on the
// single-player table (scene 14), drawn headless at 960 x 640, and the
// touch player plays the own seat against the three robots by touches
// alone until the end panel comes, then starts the next hand. Snapshots go
// to the build folder after the deal, at the first action panel and at the
// end panel; probes find the own hand, the discards and the end panel where
// the layout puts them. A run without a result within its bound of frames
// fails. Two runs from one clock start (the server seeds its chance from
// it), the process's first among them, tap and discard the same tiles.

#include "tests/table/SinglePlayerTableTest.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/MahCodes.h"
#include "table/frame/MainWnd.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/scene/SceneMainView.h"
#include "table/area/uiGameArea.h"
#include "table/scene/uiMainView.h"
#include "table/widgets/uiClock.h"
#include "config/TVKeys.h"
#include "config/uiTVTool.h"
#include "config/GuiRecyc.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
// A hand of quick robots and a player who answers at once lasts well under
// three minutes of the fake clock.
constexpr int kHandFrames = 60 * 60 * 4;

struct Area {
  const char* key;
  float x, y, w, h;  // as "FrameworkConfig.xml" places it
};
constexpr Area kOwnHandArea = {"KW_PLAYER_MAH_1", 130, 548, 700, 86};
constexpr Area kDiscardAreas[] = {{"KW_OUT_MAH_0", 210, 178, 120, 268},
                                  {"KW_OUT_MAH_1", 330, 376, 300, 96},
                                  {"KW_OUT_MAH_2", 630, 178, 120, 268},
                                  {"KW_OUT_MAH_3", 330, 170, 300, 96}};
constexpr Area kEndPanelArea = {"KW_END_PANEL", 140, 40, 680, 560};


// FNV-1a over the pixels, a pixel at a time.
std::uint64_t Digest(const engine::Image& image) {
  const std::vector<std::uint8_t>& bytes = image.pixels();
  std::uint64_t digest = 14695981039346656037ull;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, &bytes[i], 4);
    digest = (digest ^ pixel) * 1099511628211ull;
  }
  return digest;
}

// The middle of a widget as drawn.
Point Middle(const GUI* widget) {
  Rect drawn;
  widget->GetWorldRectInScale(drawn);
  return {(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
}
bool Inside(const GUI* widget, const Area& area) {
  const Point m = Middle(widget);
  return m.x >= area.x && m.x <= area.x + area.w && m.y >= area.y && m.y <= area.y + area.h;
}

class TableGameTest : public SinglePlayerTableTest<> {
 protected:
  void Start(std::time_t start = kStart) { StartTable(960, 640, start); }
  void OpenTable() { SinglePlayerTableTest::OpenTable(960, 640); }

  template <class Kind>
  Kind* Get(const std::string& key) const {
    return dynamic_cast<Kind*>(Find(key));
  }

  std::vector<MahUI*> OwnTiles() const {
    std::vector<MahUI*> tiles;
    auto* area = Get<PlayerMahUI>(kOwnHandArea.key);
    if (!area) return tiles;
    area->GetHandMahUI()->GetMahUIs(tiles);
    return tiles;
  }
  // Own tiles shown inside the own hand's place.
  std::size_t Standing() const {
    std::size_t count = 0;
    for (const MahUI* tile : OwnTiles()) count += TouchPlayer::Shown(tile) && Inside(tile, kOwnHandArea);
    return count;
  }
  std::size_t Discarded() const {
    std::size_t count = 0;
    for (const Area& a : kDiscardAreas) {
      auto* out = Get<OutMahUI>(a.key);
      if (!out) continue;
      std::vector<HandMahUI*> lines;
      out->GetMahUIs(lines);
      for (const HandMahUI* line : lines) count += line->GetMahCount();
    }
    return count;
  }
  bool Shown(const char* key) const { return TouchPlayer::Shown(Find(key)); }

  std::string Snapshot(const std::string& name) const {
    const std::string file = std::string(TABLE_SNAPSHOT_DIR) + name;
    EXPECT_TRUE(view->snapshot(file)) << file;
    std::printf("table snapshot: %s\n", file.c_str());
    return file;
  }

  // One hand: the deal, the play by touches, the end panel, the next deal.
  // The tiles the own seat discarded, in order.
  std::vector<int> PlayOneHand(bool snapshots) {
    // The deal has come when thirteen own tiles stand in the own row.
    const int dealt = player->PlayUntil([this] { return Standing() >= 13; }, kHandFrames);
    EXPECT_GE(dealt, 0) << "no deal in the own row; taps " << ::testing::PrintToString(player->Taps());
    if (dealt < 0) return {};
    if (snapshots) Snapshot("game_dealt.png");
    bool panelShot = !snapshots;
    const int ended = player->PlayUntil(
        [&] {
          if (!panelShot && Shown(TouchPlayer::kActionPanel)) {
            Snapshot("game_action_panel.png");
            panelShot = true;
          }
          return Shown(kEndPanelArea.key);
        },
        kHandFrames);
    EXPECT_GE(ended, 0) << "no end panel within " << kHandFrames << " frames; taps "
                        << ::testing::PrintToString(player->Taps());
    if (ended < 0) {
      Snapshot("game_no_result.png");
      return player->Discards();
    }
    if (snapshots) {
      // The panel slides in; its start button is not tapped meanwhile.
      player->Watch(60);
      Snapshot("game_end_panel.png");
      // Every flight of the own rows has ended by now.
      if (auto* own = Get<PlayerMahUI>(kOwnHandArea.key)) {
        EXPECT_FALSE(own->GetHandMahUI()->IsDealing());
        EXPECT_FALSE(own->GetDanFangUI()->IsDealing());
      }
      EXPECT_TRUE(Inside(Find(kEndPanelArea.key), kEndPanelArea));
      EXPECT_GT(Discarded(), 0u);
      for (const Area& a : kDiscardAreas) {
        auto* out = Get<OutMahUI>(a.key);
        EXPECT_NE(out, nullptr) << a.key;
        if (!out) continue;
        std::vector<HandMahUI*> lines;
        out->GetMahUIs(lines);
        for (const HandMahUI* line : lines) {
          std::vector<MahUI*> tiles;
          line->GetMahUIs(tiles);
          for (const MahUI* tile : tiles) {
            if (TouchPlayer::Shown(tile)) {
              EXPECT_TRUE(Inside(tile, a)) << a.key << " " << Middle(tile).x << ", " << Middle(tile).y;
            }
          }
        }
      }
    }
    return player->Discards();
  }

};

TEST_F(TableGameTest, OneWholeHandByTouchesThenTheNextStarts) {
  Start();
  if (HasFatalFailure()) return;
  const std::vector<int> discards = PlayOneHand(true);
  EXPECT_FALSE(discards.empty());
  // The end panel's start button leads to the next deal.
  const int next = player->PlayUntil([this] { return !Shown(kEndPanelArea.key) && Discarded() == 0 && Standing() >= 13; }, kHandFrames);
  EXPECT_GE(next, 0) << "the next hand did not start";
}

// A first-time player meets the turn clock when the dealt hand turns face
// up: the deal's flights and the sort leave the first turn nearly all of its
// time, and the dealer's own first turn most of all. The second hand starts
// from the end panel's start button, tapped while the panel still falls in,
// and is dealt and turned face up the same way.
TEST_F(TableGameTest, TheDealtHandTurnsFaceUpWithNearlyTheWholeTurnOnTheClock) {
  // From this clock start the own seat deals the first hand.
  Start(kStart + 3);
  if (HasFatalFailure()) return;
  auto* clock = Get<uiClock>("KW_MAH_CLOCK");
  auto* own = Get<PlayerMahUI>(kOwnHandArea.key);
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(own, nullptr);
  const auto backs = [this] {
    std::size_t count = 0;
    for (const MahUI* tile : OwnTiles()) count += tile->GetMah().mah == MahUI::GetMahVal(MahCodes::kBackKey);
    return count;
  };
  const auto faceUp = [&] {
    return Standing() >= 13 && backs() == 0 && !own->GetHandMahUI()->IsDealing() &&
           !own->GetDanFangUI()->IsDealing();
  };
  for (const char* hand : {"first", "second"}) {
    SCOPED_TRACE(hand);
    // The sort lays the dealt row face down, then stands it up.
    ASSERT_GE(player->PlayUntil([&] { return backs() >= 13; }, kHandFrames), 0);
    if (std::string(hand) == "first") {
      EXPECT_EQ(own->GetDanFangUI()->GetMahCount(), 1u) << "the own seat deals";
    }
    ASSERT_GE(player->PlayUntil(faceUp, 5 * 60), 0) << "the row did not stand face up";
    // The turn's clock starts at once, with its whole time.
    ASSERT_GE(player->PlayUntil([&] { return clock->IsRunning() == TRUE; }, 30), 0);
    EXPECT_GE(clock->GetSeconds(), 14u);
    ASSERT_GE(player->PlayUntil([this] { return Shown(kEndPanelArea.key); }, kHandFrames), 0);
  }
}

// The TV variant of the layout turns TV mode on: the remote control's keys
// alone play a whole hand, from the start button through the claims and
// the discards to the end panel, and its start button leads to the next.
class TableTVTest : public TableGameTest {
 protected:
  void SetUp() override {
    TableGameTest::SetUp();
    engine::Files::instance().addSearchPathInFront(std::string(ASSETS_BUILD_DIR) + "tv/");
  }
  void TearDown() override {
    TableGameTest::TearDown();
    engine::Files::instance().removeSearchPath(std::string(ASSETS_BUILD_DIR) + "tv/");
  }
};

TEST_F(TableTVTest, AWholeHandIsPlayedByArrowKeysAndOk) {
  keys = std::make_unique<KeyPlayer>([this](const std::string& key) { return Find(key); }, kStart);
  OpenTable();
  if (HasFatalFailure()) return;
  ASSERT_GE(keys->PlayUntil([this] { return Window() != nullptr; }, 600), 0) << "no table window";
  ASSERT_NE(keys->Tool(), nullptr) << "no TV tool on the table";
  // Keys alone: the table never plays the seat for its player.
  bool trusted = false;
  bool claimShot = false;
  const int ended = keys->PlayUntil(
      [&] {
        trusted = trusted || Shown("KW_TRUST_PANEL");
        if (!claimShot && Shown(TouchPlayer::kActionPanel)) {
          Snapshot("tv_claim_panel.png");
          claimShot = true;
        }
        return Shown(kEndPanelArea.key);
      },
      kHandFrames);
  const std::vector<std::string>& pressed = keys->Keys();
  ASSERT_GE(ended, 0) << "no end panel; keys " << ::testing::PrintToString(pressed);
  Snapshot("tv_end_panel.png");
  EXPECT_FALSE(trusted) << "the seat timed out into trust mode; keys " << ::testing::PrintToString(pressed);
  const auto pressedOk = [&](const std::string& key) {
    return std::count(pressed.begin(), pressed.end(), "ok " + key);
  };
  EXPECT_EQ(pressedOk("KW_BTN_START_GAME"), 1);
  EXPECT_GT(pressedOk(TouchPlayer::kOwnHand), 0);
  EXPECT_TRUE(claimShot) << "no claim came in this hand";
  EXPECT_GT(pressedOk(TouchPlayer::kCancelButton) + pressedOk(TouchPlayer::kWinButton), 0);
  const int next = keys->PlayUntil([this] { return !Shown(kEndPanelArea.key) && Standing() >= 13; }, kHandFrames);
  EXPECT_GE(next, 0) << "the next hand did not start";
}

// The overlay's rows: from the own hand the up key hands the focus to the
// buttons above it, the down key brings it back into the hand.
TEST_F(TableTVTest, TheArrowKeysLeaveTheHandForTheButtonsAndComeBack) {
  keys = std::make_unique<KeyPlayer>([this](const std::string& key) { return Find(key); }, kStart);
  OpenTable();
  if (HasFatalFailure()) return;
  ASSERT_GE(keys->PlayUntil([this] { return Window() != nullptr; }, 600), 0) << "no table window";
  uiTVTool* tool = keys->Tool();
  ASSERT_NE(tool, nullptr);
  GUI* hand = Find(TouchPlayer::kOwnHand);
  ASSERT_GE(keys->PlayUntil([&] { return Standing() >= 13 && tool->GetKeyFocusGui() == hand; }, kHandFrames), 0)
      << "the hand never took the focus";
  keys->Press(TVKeys::kUp, "up");
  keys->Watch(4);
  const GUI* above = tool->GetCircleFocusGui();
  ASSERT_NE(above, nullptr);
  EXPECT_NE(tool->GetKeyFocusGui(), hand);
  // Layer 1, a row above the hand's (18).
  EXPECT_EQ(tool->GetTVWeight(above) / 1000, 1);
  EXPECT_LT(tool->GetTVWeight(above) / 100, 18);
  keys->Press(TVKeys::kDown, "down");
  keys->Watch(4);
  EXPECT_EQ(tool->GetKeyFocusGui(), hand);
  // Inside the hand left and right walk the tiles.
  const GUI* tile = tool->GetCircleFocusGui();
  keys->Press(TVKeys::kLeft, "left");
  keys->Watch(4);
  EXPECT_EQ(tool->GetKeyFocusGui(), hand);
  EXPECT_NE(tool->GetCircleFocusGui(), tile);
  EXPECT_NE(dynamic_cast<const MahUI*>(tool->GetCircleFocusGui()), nullptr);
}

// The single-player reset asks first, in the table's message box: its
// cancel closes it and nothing is reset; its OK resets and closes it.
TEST_F(TableGameTest, TheResetQuestionIsAnsweredByTheButtonsOfItsBox) {
  Start();
  if (HasFatalFailure()) return;
  ASSERT_GE(player->PlayUntil([this] { return Standing() >= 13; }, kHandFrames), 0);
  GUI* box = Find("GameMessageBox");
  ASSERT_NE(box, nullptr);
  // The box's buttons in layout order, after its text.
  const GUI* ok = box->GetChildByIndex(1);
  const GUI* cancel = box->GetChildByIndex(2);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  const auto ask = [&] {
    TouchPlayer::Tap(Find("KW_CONSOLE_RESET"));
    player->Watch(2);
    return TouchPlayer::Shown(box);
  };
  const int countdown = nResetGameTimes;

  ASSERT_TRUE(ask());
  TouchPlayer::Tap(cancel);
  player->Watch(2);
  EXPECT_FALSE(TouchPlayer::Shown(box));
  EXPECT_EQ(nResetGameTimes, countdown);

  // The reset starts the table scene over, so the box is read at the tap.
  ASSERT_TRUE(ask());
  TouchPlayer::Tap(ok);
  EXPECT_FALSE(TouchPlayer::Shown(box));
  EXPECT_GE(nResetGameTimes, 0);
  player->Watch(60);
  EXPECT_NE(Window(), nullptr);
}

// The headless view draws a frame again only where it changed: through a
// hand (the deal's flights, discards, the clock, the end panel) such frames
// show what the same frames show drawn whole. The whole frames come from a
// copy of this process that plays the same hand from the same clock start
// (each run the first of its process).
TEST_F(TableGameTest, FramesDrawnWhereTheyChangedShowTheWholeFrames) {
  constexpr int kEvery = 10;
  constexpr int kFrames = 3600;
  engine::Renderer& renderer = engine::Renderer::instance();
  std::uint64_t repainted = 0;
  // Digests of every kEvery-th frame's pixels.
  const auto play = [&](bool whole) {
    std::vector<std::uint64_t> digests;
    Start();
    if (HasFatalFailure()) return digests;
    int played = 0;
    player->PlayUntil(
        [&] {
          repainted += renderer.lastFrameStats().repaintedPixels;
          if (++played % kEvery == 0) digests.push_back(Digest(view->readPixels()));
          if (whole) renderer.repaintAll();
          return false;
        },
        kFrames);
    return digests;
  };
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    const std::vector<std::uint64_t> digests = play(true);
    const auto bytes = static_cast<ssize_t>(digests.size() * sizeof(std::uint64_t));
    _exit(write(pipeEnds[1], digests.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 1);
  }
  close(pipeEnds[1]);
  const std::vector<std::uint64_t> changed = play(false);
  const std::uint64_t repaintedChanged = repainted;
  std::vector<std::uint64_t> whole(changed.size() + 1);
  std::size_t got = 0;
  for (ssize_t n; (n = read(pipeEnds[0], reinterpret_cast<char*>(whole.data()) + got,
                            whole.size() * sizeof(std::uint64_t) - got)) > 0;)
    got += static_cast<std::size_t>(n);
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  whole.resize(got / sizeof(std::uint64_t));
  ASSERT_EQ(changed.size(), whole.size());
  for (std::size_t i = 0; i < changed.size(); ++i)
    ASSERT_EQ(changed[i], whole[i]) << "frame " << (i + 1) * kEvery;
  EXPECT_LT(repaintedChanged, std::uint64_t{960} * 640 * kFrames / 4);
}

// Tables built one after another take pooled widgets: the second table's
// first frames are the first table's, pixel for pixel, not what the first
// table was left showing (its discards, its hands, its treasure box).
TEST_F(TableGameTest, ASecondTableDrawsTheFirstTablesFirstFrames) {
  constexpr std::size_t kFirstFrames = 60;
  struct Run {
    engine::Image first;
    std::vector<std::uint64_t> digests;  // of the first frames
  };
  Run runs[2];
  // Another screen keeps the pools open, as the lobby does between tables.
  InitGuiCfg();
  InitGuiBinder();
  for (Run& run : runs) {
    Start();
    if (HasFatalFailure()) break;
    run.first = view->readPixels();
    player->PlayUntil(
        [&] {
          run.digests.push_back(Digest(view->readPixels()));
          return run.digests.size() >= kFirstFrames;
        },
        kFirstFrames);
    // Leave the table in the middle of a hand.
    EXPECT_GE(player->PlayUntil([this] { return player->Discards().size() >= 2; }, kHandFrames), 0);
    TearDown();
    SetUp();
  }
  DoneGuiBinder();
  DoneGuiCfg();
  if (HasFatalFailure()) return;
  const std::vector<std::uint8_t>& a = runs[0].first.pixels();
  const std::vector<std::uint8_t>& b = runs[1].first.pixels();
  ASSERT_EQ(a.size(), b.size());
  std::size_t differing = 0;
  for (std::size_t p = 0; p + 4 <= a.size(); p += 4) differing += std::memcmp(&a[p], &b[p], 4) != 0;
  EXPECT_EQ(differing, 0u) << "pixels differ in the first frame";
  ASSERT_EQ(runs[0].digests.size(), runs[1].digests.size());
  for (std::size_t i = 0; i < runs[0].digests.size(); ++i)
    ASSERT_EQ(runs[0].digests[i], runs[1].digests[i]) << "frame " << i + 2;
}

TEST_F(TableGameTest, OneClockStartGivesTheSameDiscards) {
  // The own seat's first discards, and every tap on the way, of tables
  // from one start; the process's first table among them, so nothing the
  // first table leaves behind (process-wide gates and counters) may change
  // a later one.
  constexpr std::size_t kDiscards = 2;
  struct Run {
    std::vector<int> discards;
    std::vector<std::string> taps;
  };
  Run runs[2];
  for (Run& run : runs) {
    Start();
    if (HasFatalFailure()) return;
    EXPECT_GE(player->PlayUntil([this] { return player->Discards().size() >= kDiscards; }, kHandFrames), 0)
        << ::testing::PrintToString(player->Taps());
    run = {player->Discards(), player->Taps()};
    TearDown();
    SetUp();
  }
  EXPECT_EQ(runs[0].discards.size(), kDiscards);
  EXPECT_EQ(runs[0].discards, runs[1].discards);
  EXPECT_EQ(runs[0].taps, runs[1].taps);
}

}  // namespace
