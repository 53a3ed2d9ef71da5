// The touch player on the shipped table layout: what it taps for each state
// of the table, seen where the widgets report to the window's host (the
// child-command records), and the one clock behind both clock seams.

#include "tests/peers/TouchPlayer.h"

#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/TableRegistrar.h"
#include "table/widgets/WidgetCodes.h"

#include "tests/config/RecordingShell.h"
#include "tests/table/MahTest.h"
#include "tests/table/widgets/TableWidgetTest.h"

#include "config/CCfgUIEvent.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "lobby/LobbyRegistrar.h"
#include "server/ServerClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a TouchPlayer against the table window built from the shipped layout and compares what the
// player says it tapped with what the window's host was told. SetUp loads resources, registers the
// widget types, builds the window and creates the player last. A test then brings the table into
// some state with Show, Deal or EnableDiscards, steps the player with Play and reads Taps,
// Discards and the shell's records. The state has to be set before Play, because the player acts
// on what it finds in the frame. The player starts its clock at kStart.
constexpr std::time_t kStart = 1700000000;

class TouchPlayerTest : public TableWidgetTest {
 protected:
  bool Headless() const override { return true; }

  void SetUp() override {
    TableWidgetTest::SetUp();
    // Each path goes in front of the earlier ones, so the build directory is searched before the
    // source directory.
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    for (const char* res : {"Res/Mah.xml", "Res/Game.xml", "Res/Common.xml", "Res/Sound.xml"}) {
      ASSERT_TRUE(CResMgr::instance()->parseXML(res)) << res;
    }
    // The mahjong configuration belongs to the class, not to one widget, so leftovers of an
    // earlier test are dropped before loading.
    MahUI::ResetMahjongConfig();
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
    // The types are registered before CreateCfgUI builds the layout that uses them.
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    ASSERT_TRUE(RegisterLobbyTypes());
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(ui->CreateCfgUI("FrameworkConfig.xml", "KW_FRAMEWORK", parent));
    ASSERT_TRUE(ui->InitShell(&shell));
    // The lookup goes through ui at the time of the call, so the player sees the current widgets
    // but must not be stepped once ui is gone.
    player = std::make_unique<TouchPlayer>([this](const std::string& key) { return ui->FindGui(key); }, kStart);
  }
  void TearDown() override {
    // Taken down against the order of SetUp: the player first, since its lookup reaches into ui,
    // then ui, then the base fixture. The static caches and search paths are cleared afterwards so
    // that the next test loads from scratch.
    player.reset();
    ui.reset();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    MahUI::ResetMahjongConfig();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }

  void Show(const char* key, bool shown) {
    GUI* widget = ui->FindGui(key);
    // A failed assertion leaves this helper but not the calling test, which runs on with the
    // widget unchanged.
    ASSERT_NE(widget, nullptr) << key;
    widget->SetVisible(shown ? TRUE : FALSE);
  }
  // Gives null when the key is missing or names a widget of another type. Deal tests for that;
  // EnableDiscards does not, so a test checks the hand or deals before calling it.
  PlayerMahUI* OwnHand() { return dynamic_cast<PlayerMahUI*>(ui->FindGui(TouchPlayer::kOwnHand)); }
  // Seven standing tiles and one drawn, dealt and settled.
  void Deal() {
    PlayerMahUI* area = OwnHand();
    ASSERT_NE(area, nullptr);
    TMAHS_C hand = Tiles({33, 36, 37, 38, 53, 54, 55});
    TMAHS_C drawn = Tiles({66});
    area->SetMahs(TCOMBS_C{}, hand, drawn, PlayerMahUI::kShowNow);
    frames(10);
  }
  // The two parts of the hand keep separate flags, so both are switched together.
  void EnableDiscards(signed char allow) {
    OwnHand()->GetHandMahUI()->SetEnableOut(allow);
    OwnHand()->GetDanFangUI()->SetEnableOut(allow);
  }
  // The key, command and first value of every child command the host got.
  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    for (const RecordingShell::Sent& s : shell.sent) {
      // The payload is read as a child command, so records of other events have to be passed over
      // first.
      if (s.event != EventChildCmd::ID) continue;
      const EventChildCmd record = s.command();
      lines.push_back(std::string(record.key) + " " + std::to_string(record.command) + " " +
                      std::to_string(record.lparam));
    }
    return lines;
  }
  // Searches the records since SetUp, whatever their order or number; a match therefore does not
  // tell in which frame the command came.
  bool Got(const std::string& line) const {
    for (const std::string& c : Commands()) {
      if (c == line) return true;
    }
    return false;
  }
  // Unlike frames() of the base fixture, this lets the player act, and it moves the clock by a
  // sixtieth of a second per step.
  void Play(int count) {
    for (int i = 0; i < count; ++i) player->Frame();
  }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUIEx> ui;
  RecordingShell shell;
  std::unique_ptr<TouchPlayer> player;
};

// Ten frames with discards off must leave no trace. Once they are on, a single frame is enough for
// the whole discard: the player logs one entry with tile 66, the drawn one, and the host gets
// command 1544 with the same value.
TEST_F(TouchPlayerTest, DiscardsTheDrawnTileByTwoTapsOnlyWhileDiscardsAreOn) {
  Deal();
  Play(10);
  EXPECT_TRUE(player->Taps().empty());
  EXPECT_FALSE(Got("KW_PLAYER_MAH_1 1544 66"));

  EnableDiscards(1);
  Play(1);
  EXPECT_EQ(player->Taps(), (std::vector<std::string>{"KW_PLAYER_MAH_1 66"}));
  EXPECT_EQ(player->Discards(), (std::vector<int>{66}));
  EXPECT_TRUE(Got("KW_PLAYER_MAH_1 1544 66"));
}

TEST_F(TouchPlayerTest, DiscardsFromTheStandingTilesWhenNoneIsDrawn) {
  PlayerMahUI* area = OwnHand();
  ASSERT_NE(area, nullptr);
  TMAHS_C hand = Tiles({33, 36, 37, 38, 53, 54, 55});
  TMAHS_C none;
  area->SetMahs(TCOMBS_C{}, hand, none, PlayerMahUI::kShowNow);
  frames(10);
  EnableDiscards(1);
  Play(1);
  // Which standing tile is chosen is left open; the test just requires that the host hears of the
  // same tile the player recorded.
  ASSERT_EQ(player->Discards().size(), 1u);
  EXPECT_TRUE(Got("KW_PLAYER_MAH_1 1544 " + std::to_string(player->Discards()[0])));
}

struct PanelCase {
  const char* name;
  std::vector<const char*> shown;   // besides what the layout shows at start
  std::vector<const char*> hidden;
  const char* tapped;               // null: nothing
};

class TouchPlayerPanelTest : public TouchPlayerTest, public ::testing::WithParamInterface<PanelCase> {};

// Widgets are shown and hidden before the one frame played, so the player meets the finished
// state. The host must get a click with first value 0 from the widget named in the player's log.
TEST_P(TouchPlayerPanelTest, TapsWhatTheTableOffers) {
  const PanelCase& c = GetParam();
  for (const char* key : c.shown) Show(key, true);
  for (const char* key : c.hidden) Show(key, false);
  Play(1);
  // A std::string cannot be built from a null pointer, so the case without a tap has to end here.
  if (!c.tapped) {
    EXPECT_TRUE(player->Taps().empty());
    return;
  }
  EXPECT_EQ(player->Taps(), (std::vector<std::string>{c.tapped}));
  EXPECT_TRUE(Got(std::string(c.tapped) + " " + std::to_string(WidgetCodes::kClick) + " 0"))
      << ::testing::PrintToString(Commands());
}

// The hidden lists matter because the layout already shows some widgets at start. A button counts
// when its panel is shown too: KW_ACT_BTN_HU under a hidden KW_ACT_PANEL draws no tap. The case
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    States, TouchPlayerPanelTest,
    ::testing::Values(
        PanelCase{"WinOffered", {"KW_ACT_PANEL", "KW_ACT_BTN_HU"}, {}, "KW_ACT_BTN_HU"},
        PanelCase{"NoWinCancels", {"KW_ACT_PANEL"}, {"KW_ACT_BTN_HU"}, "KW_ACT_BTN_CANCEL"},
        PanelCase{"ButtonsOfAHiddenPanelAreNotTapped", {"KW_ACT_BTN_HU"}, {"KW_ACT_PANEL"}, nullptr},
        PanelCase{"EndPanelStarts", {"KW_END_PANEL"}, {}, "KW_END_BTN_START"},
        PanelCase{"StartButtonBetweenHands", {"KW_BTN_START_GAME"}, {"KW_END_PANEL"}, "KW_BTN_START_GAME"},
        PanelCase{"NothingOffered", {}, {"KW_END_PANEL", "KW_ACT_PANEL", "KW_BTN_START_GAME"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Watch lets frames pass without tapping. PlayUntil tests the goal before the player acts, so a
// goal already met gives 1 and leaves the log empty; when the limit of 3 runs out it gives -1, and
// by then the start button has been tapped.
TEST_F(TouchPlayerTest, WatchesAndStopsAtItsGoalBeforeTapping) {
  Show("KW_END_PANEL", true);
  player->Watch(5);
  EXPECT_TRUE(player->Taps().empty());
  EXPECT_EQ(player->PlayUntil([this] { return TouchPlayer::Shown(ui->FindGui("KW_END_PANEL")); }, 10), 1);
  EXPECT_TRUE(player->Taps().empty());
  EXPECT_EQ(player->PlayUntil([] { return false; }, 3), -1);
  EXPECT_EQ(player->Taps(), (std::vector<std::string>{"KW_END_BTN_START"}));
}

// Sixty frames make a second. After 59 the server still shows kStart, and after 150 it shows two
// whole seconds while the ticks show 2500. The tick count must keep the fraction of a frame: a
// flat 16 per frame would reach 960 instead of 1000.
TEST_F(TouchPlayerTest, OneClockDrivesTheTicksAndTheServer) {
  const int ticks = GetTickCount();
  EXPECT_EQ(ServerClock::Now(), kStart);
  Play(59);
  EXPECT_EQ(ServerClock::Now(), kStart);
  Play(1);
  EXPECT_EQ(ServerClock::Now(), kStart + 1);
  EXPECT_EQ(GetTickCount() - ticks, 1000);
  Play(90);
  EXPECT_EQ(ServerClock::Now(), kStart + 2);
  EXPECT_EQ(GetTickCount() - ticks, 2500);
}

}  // namespace
