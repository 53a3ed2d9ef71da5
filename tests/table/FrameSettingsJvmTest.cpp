// The table frame over the Android side: the settings panel on the
// settings store, the volumes and power saving, the network and battery
// indicators, and the close with the network up.
#include "tests/table/FrameTest.h"

#include "app/flow/CSceneFlow.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "app/flow/SceneIds.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiScrollBar.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the table frame with the embedded JVM in place and checks what crosses that border. A
// test fills the settings store or scripts an answer such as GetCurNet, then enters the table,
// flips a switch or asks for a close, and reads back the store, the widgets and the scene calls.
// The JVM is installed before the base fixture builds on it and is given the test's own temporary
// folder, so a test starts without stored settings. Bar ranges have to be set before OnEnter,
// which turns positions into volumes and fill widths.
class FrameJvmTest : public FrameTest {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    FrameTest::SetUp();
  }
  void TearDown() override {
    FrameTest::TearDown();
    // The cache is one shared object, so a state set by a closing test would otherwise still be
    // there for the tests that follow.
    LobbyDataCache::sharedCache()->setSrsState(-2);
  }

  // A failed load gives "(none)", so a key that was never written cannot be mistaken for one
  // stored as an empty string.
  static std::string stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "(none)";
  }

  // Null when the key is absent or names another kind of widget; Enter() checks both bars before
  // the tests use them.
  uiScrollBar* Bar(const char* key) const { return dynamic_cast<uiScrollBar*>(Get(key)); }
  ICheckControl* Switch(const char* key) const { return CheckControlOf(Get(key)); }

  // The table with both bars ranging over 0-100, entered.
  void Enter() {
    MakeTable(true);
    ASSERT_NE(Bar("KW_SCROLLBAR_MUSIC"), nullptr);
    ASSERT_NE(Bar("KW_SCROLLBAR_EFFECT"), nullptr);
    // A volume is position over range, so with 100 a stored 33 reads as 0.33. This must come
    // before OnEnter, which already computes the volumes.
    Bar("KW_SCROLLBAR_MUSIC")->SetScrollRange(100, 10, 1);
    Bar("KW_SCROLLBAR_EFFECT")->SetScrollRange(100, 10, 1);
    table->OnEnter();
  }

  TempFolder data;
};

TEST_F(FrameJvmTest, AFreshInstallStoresEveryDefaultOnTheFirstEntry) {
  Enter();
  struct Row {
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {"KW_DATA_MUSIC", "33"},      {"KW_DATA_EFFECT", "100"},     {"KW_DATA_LOCAL_LAN", "1"},
      {"KW_DATA_ANIMATE", "1"},     {"KW_DATA_LESS_ELEC", "0"},    {"KW_DATA_AUTO_START", "0"},
      {"KW_DATA_AUTO_SHARE", "0"},  {"KW_DATA_QUAKE_ALARM", "0"},
  };
  // Nothing was saved beforehand, so each text here was written by OnEnter itself.
  for (const Row& row : rows) EXPECT_EQ(stored(row.key), row.text) << row.key;
  EXPECT_EQ(Switch("KW_BTN_LOCAL_LAN")->GetCheck(), 1u);
  EXPECT_EQ(Switch("KW_BTN_LESS_ELEC")->GetCheck(), 0u);
  EXPECT_EQ(Bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 33);
  EXPECT_FLOAT_EQ(table->GetBackgroundMusicVolume(), 0.33f);
  EXPECT_FLOAT_EQ(table->GetEffectsVolume(), 1.0f);
  // The fills follow the bars inside their pictures (260 and 200 wide).
  EXPECT_FLOAT_EQ(Get("KW_CROP_SET_MUSIC")->GetGuiW(), 85);
  // Effects at 100 fill the whole width of 200. Music at 33 would be 260 * 33 / 100 = 85.8, and
  // the expected 85 shows that the fraction is dropped.
  EXPECT_FLOAT_EQ(Get("KW_CROP_SET_EFFECT")->GetGuiW(), 200);
}

TEST_F(FrameJvmTest, StoredSettingsWinOverTheDefaults) {
  // Both values differ from the defaults (33 and 1) and are saved before entry, so a table that
  // ignored the store would fail below.
  SysFunc::SaveStringData("KW_DATA_MUSIC", "50");
  SysFunc::SaveStringData("KW_DATA_ANIMATE", "0");
  Enter();
  EXPECT_EQ(Bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 50);
  EXPECT_FLOAT_EQ(table->GetBackgroundMusicVolume(), 0.5f);
  EXPECT_EQ(Switch("KW_BTN_ANIMATE")->GetCheck(), 0u);
  // Entry must not write the default over a key that already exists.
  EXPECT_EQ(stored("KW_DATA_ANIMATE"), "0");
}

TEST_F(FrameJvmTest, PowerSavingSilencesBothBarsAndUncheckingRestoresThem) {
  Enter();
  // The stored key and the bars react to this call alone; no command is sent by hand.
  Switch("KW_BTN_LESS_ELEC")->SetCheck(1, TRUE);
  EXPECT_EQ(stored("KW_DATA_LESS_ELEC"), "1");
  EXPECT_EQ(Bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 0);
  EXPECT_EQ(Bar("KW_SCROLLBAR_EFFECT")->GetScrollPos(), 0);
  EXPECT_FLOAT_EQ(table->GetBackgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(table->GetEffectsVolume(), 0.0f);
  EXPECT_FALSE(Get("KW_GUI_SET_MUSIC")->IsRender());
  EXPECT_EQ(stored("KW_DATA_MUSIC"), "33");  // the stored volumes stay
  Switch("KW_BTN_LESS_ELEC")->SetCheck(0, TRUE);
  EXPECT_EQ(stored("KW_DATA_LESS_ELEC"), "0");
  // The position comes back from the store, which is why power saving must leave KW_DATA_MUSIC at
  // 33 while the bar stands at 0.
  EXPECT_EQ(Bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 33);
  EXPECT_FLOAT_EQ(table->GetEffectsVolume(), 1.0f);
  EXPECT_TRUE(Get("KW_GUI_SET_MUSIC")->IsRender());
}

TEST_F(FrameJvmTest, MovingABarEndsPowerSavingAndStoresOnlyWhenTheDragEnds) {
  Enter();
  Switch("KW_BTN_LESS_ELEC")->SetCheck(1, TRUE);
  uiScrollBar* music = Bar("KW_SCROLLBAR_MUSIC");
  music->SetScrollPos(60);
  // A bar command while power saving is on unchecks the switch, and that in turn puts the bar back
  // to 33. As the drag is still going on, KW_DATA_MUSIC is not written.
  EXPECT_EQ(Command("KW_SCROLLBAR_MUSIC", WidgetCodes::kHorzScroll, 60, ScrollCodes::kPageOrDrag), -1);
  EXPECT_EQ(Switch("KW_BTN_LESS_ELEC")->GetCheck(), 0u);
  EXPECT_EQ(stored("KW_DATA_LESS_ELEC"), "0");
  EXPECT_EQ(stored("KW_DATA_MUSIC"), "33");
  // Unchecking restored the stored position; the drag's end stores the
  // bar's own position.
  music->SetScrollPos(60);
  // Releasing the thumb is what writes the store: position 60 is saved as "60" and gives 60 / 100
  // = 0.6.
  Command("KW_SCROLLBAR_MUSIC", WidgetCodes::kHorzScroll, 60, ScrollCodes::kThumbReleased);
  EXPECT_EQ(stored("KW_DATA_MUSIC"), "60");
  EXPECT_FLOAT_EQ(table->GetBackgroundMusicVolume(), 0.6f);
}

TEST_F(FrameJvmTest, ToggledSwitchesAreStoredUnderTheirOwnKeys) {
  Enter();
  struct Row {
    const char* button;
    const char* key;
    unsigned state;
  };
  // Each state is the opposite of the default written on entry, so a switch that stored nothing
  // would leave the old value and fail.
  const Row rows[] = {
      {"KW_BTN_AUTO_START", "KW_DATA_AUTO_START", 1}, {"KW_BTN_QUAKE_ALARM", "KW_DATA_QUAKE_ALARM", 1},
      {"KW_BTN_AUTO_SHARE", "KW_DATA_AUTO_SHARE", 1}, {"KW_BTN_LOCAL_LAN", "KW_DATA_LOCAL_LAN", 0},
  };
  for (const Row& row : rows) {
    Switch(row.button)->SetCheck(row.state, TRUE);
    EXPECT_EQ(stored(row.key), std::to_string(row.state)) << row.button;
  }
}

TEST_F(FrameJvmTest, ABarWithoutARangeGivesSilenceAndAnEmptyFill) {
  MakeTable(true);
  // Enter() is not used because it would set the range to 100. A range of 0 would be the divisor
  // for both volume and fill, and both must come out as 0.
  Bar("KW_SCROLLBAR_MUSIC")->SetScrollRange(0, 10, 1);
  table->OnEnter();
  EXPECT_FLOAT_EQ(table->GetBackgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Get("KW_CROP_SET_MUSIC")->GetGuiW(), 0);
}

TEST_F(FrameJvmTest, TheBatteryFillFollowsTheLevelAndAZeroMaximumEmptiesIt) {
  struct Row {
    const char* answer;
    float width;
  };
  // The first two numbers act as level and maximum over a full width of 80: 50 / 100 * 80 = 40 and
  // 20 / 100 * 80 = 16. A maximum of 0 or below gives width 0 instead of a division.
  const Row rows[] = {{"50,100,0,0", 40}, {"20,100,0,0", 16}, {"30,0,0,0", 0}, {"5,-1,0,0", 0}};
  MakeTable(true);
  for (const Row& row : rows) {
    EmbeddedJvm::script("GetCurBattery", row.answer);
    // Each call asks for the battery again, so one table can serve all rows.
    table->InitBatteryPanel();
    EXPECT_FLOAT_EQ(Get("KW_CROP_BATTERY")->GetGuiW(), row.width) << row.answer;
    EXPECT_FLOAT_EQ(Get("KW_CROP_BATTERY")->GetGuiH(), 20) << row.answer;
  }
}

TEST_F(FrameJvmTest, TheNetworkIndicatorHidesWithoutANetwork) {
  MakeTable(true);
  GUI* wifi = Get("KW_WIFI_NET_PANEL");
  // Hiding is checked first and showing second, so the panel must also come back once a network is
  // reported.
  EmbeddedJvm::script("GetCurNet", "0,0,100");
  table->InitWifiNetPanel();
  EXPECT_FALSE(wifi->IsRender());
  EmbeddedJvm::script("GetCurNet", "1,3,4");
  table->InitWifiNetPanel();
  EXPECT_TRUE(wifi->IsRender());
}

TEST_F(FrameJvmTest, ClosingOnlineWithTheRelayUpCountsDownThenLeavesTheGame) {
  MakeTable(true);
  // Has to run before the close is asked for, because its own tick would otherwise use up the
  // first second of the countdown.
  settle();
  EmbeddedJvm::script("GetCurNet", "1,3,4");
  // The countdown needs both a network and this state at 1; the next test takes away one of them
  // at a time.
  LobbyDataCache::sharedCache()->setSrsState(1);
  table->GameClientClose(10);
  // Eleven ticks show 10 down to 0, and the game is left on the tick that shows 0.
  for (int left = 10; left >= 0; --left) {
    tick(1000);
    EXPECT_EQ(MessageText(), "自动关闭倒计时，剩余" + std::to_string(left) + "秒");
  }
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"LeaveGame(-1)"}));
}

TEST_F(FrameJvmTest, ClosingWithoutTheRelayGoesStraightToTheLobby) {
  struct Row {
    const char* net;
    int srs;
  };
  // Network up with state 0, no network with state 1, and a network query answered with "throw":
  // each one alone is enough to skip the countdown.
  const Row rows[] = {{"1,3,4", 0}, {"0,0,0", 1}, {"throw", 1}};
  for (const Row& row : rows) {
    MakeTable(true);
    EmbeddedJvm::script("GetCurNet", row.net);
    LobbyDataCache::sharedCache()->setSrsState(row.srs);
    // The last target is static and outlives a table, so without this reset a row could pass on
    // the target of the row before.
    CSceneFlow::ms_nLastTarget = 0;
    table->GameClientClose(10);
    // -1 means that no countdown is running, although 10 seconds were asked for.
    EXPECT_EQ(table->GetCloseElapse(), -1) << row.net;
    EXPECT_TRUE(CSceneFlow::ms_nLastTarget == sceneid::MAIN_GROUP ||
                CSceneFlow::ms_nLastTarget == sceneid::MAIN)
        << row.net;
    table->RemoveSelf(TRUE);
  }
}

}  // namespace
