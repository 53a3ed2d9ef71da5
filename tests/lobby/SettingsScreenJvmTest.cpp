// The settings screen over the Android side's settings store: what a first
// start writes, the switches and bars taking stored values, power saving
// muting both bars without touching the stored volumes, a bar move ending
// power saving, the volume reports, the switch counts and the two ways out.
#include "tests/lobby/ScreensFixture.h"

#include "lobby/screens/uiSet.h"

#include "tests/app/AppJvmFixture.h"

#include "lobby/controls/uiPushButton.h"
#include "table/widgets/uiScrollBar.h"

#include "app/bridge/SysFunc.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Runs the settings screen as scene 7 against the platform's key-value store and a collector that
// records each report as a line of text. A case puts values into the store, opens the screen, then
// taps switches or drags bars through the helpers, and compares three things: the widgets, the
// stored texts and the recorded lines. Values have to be stored before open(), since the widgets
// take them while the screen comes up. The collector is installed for the length of one case.
class CountingCollect final : public IDataCollect {
 public:
  std::vector<std::string> events;
  void pushSceneFlow(const std::string& text) override { events.push_back("flow " + text); }
  void pushTimes(const std::string& event, const std::string&, bool, const std::string&) override {
    events.push_back("times " + event);
  }
  void pushTimes_music(const std::string& name, int value, bool) override {
    events.push_back("music " + name + " " + std::to_string(value));
  }
  void pushFirstAct(const std::string& mode, const std::string& action) override {
    events.push_back("act " + mode + " " + action);
  }
};

class SettingsScreenTest : public ScreensOn<AppJvmFixture> {
 protected:
  void SetUp() override {
    ScreensOn<AppJvmFixture>::SetUp();
    IDataCollect::Install(&collect);
  }
  void TearDown() override {
    // Uninstalled before the base ends the screen, so nothing reported during the closing reaches
    // the collector.
    IDataCollect::Install(nullptr);
    ScreensOn<AppJvmFixture>::TearDown();
  }
  // Answers "-" for a key that was never stored, which sets it apart from a key stored with an
  // empty text.
  static std::string stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "-";
  }
  static void store(const char* key, const char* value) { SysFunc::SaveStringData(key, value); }
  uiScrollBar* bar(const char* key) { return widget<uiScrollBar>(set, key); }
  uiPushButton* check(const char* key) { return widget<uiPushButton>(set, key); }
  // A tap on a switch: it toggles and reports 545.
  void toggle(const char* key) {
    uiPushButton* button = check(key);
    ASSERT_NE(button, nullptr) << key;
    // The new state is set first and the click sent after it, so that the screen finds the switch
    // already changed when it handles the click.
    button->SetCheck(button->GetCheck() ? 0 : 1, 1);
    button->OnButtonClick();
  }
  // Does both halves of a drag: it moves the bar and then sends the scroll command, with the
  // position as wparam and the phase as lparam. The phase decides whether the screen only follows
  // the move or also stores and reports it.
  void drag(const char* key, int position, unsigned phase) {
    bar(key)->SetScrollPos(position);
    command(set, WidgetCodes::kHorzScroll, key, static_cast<unsigned>(position), phase);
  }

  CountingCollect collect;
  // Filled by each case from open(); bar() and check() look their widgets up in it, so they need
  // it set first.
  uiSet* set = nullptr;
};

// The order is that of the expected defaults in the first test, which compares the values by
// position.
const char* const SETTINGS[] = {"KW_DATA_MUSIC",      "KW_DATA_EFFECT",     "KW_DATA_LOCAL_LAN",
                                "KW_DATA_ANIMATE",    "KW_DATA_LESS_ELEC",  "KW_DATA_AUTO_START",
                                "KW_DATA_AUTO_SHARE", "KW_DATA_QUAKE_ALARM"};

// Relies on none of the keys being stored before the screen opens.
TEST_F(SettingsScreenTest, AFirstStartWritesEveryDefaultAndShowsThem) {
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  std::vector<std::string> values;
  for (const char* key : SETTINGS) values.push_back(stored(key));
  EXPECT_THAT(values, ElementsAre("33", "100", "1", "1", "0", "0", "0", "0"));
  EXPECT_EQ(bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 33);
  EXPECT_EQ(bar("KW_SCROLLBAR_EFFECT")->GetScrollPos(), 100);
  // The stored percentage becomes a share of one, 33 giving 0.33, and the same share cuts the
  // fill: 200 wide times 0.33 is 66.
  EXPECT_FLOAT_EQ(set->GetBackgroundMusicVolume(), 0.33f);
  EXPECT_FLOAT_EQ(set->GetEffectsVolume(), 1.0f);
  // The crops took their 200-wide pictures' size, then the share.
  EXPECT_FLOAT_EQ(set->GetCfgGui("KW_CROP_SET_MUSIC")->GetGuiW(), 66);
  EXPECT_FLOAT_EQ(set->GetCfgGui("KW_CROP_SET_EFFECT")->GetGuiW(), 200);
  EXPECT_FLOAT_EQ(set->GetCfgGui("KW_CROP_SET_EFFECT")->GetGuiH(), 16);
  EXPECT_EQ(check("KW_BTN_LOCAL_LAN")->GetCheck(), 1u);
  EXPECT_EQ(check("KW_BTN_LESS_ELEC")->GetCheck(), 0u);
  // A superset is asked for, so other reports and their order do not matter.
  EXPECT_THAT(collect.events, IsSupersetOf({"times 进入设置", "flow 设置"}));
}

TEST_F(SettingsScreenTest, StoredValuesSetTheSwitchesAndBarsAndTextsThatAreNoNumberCountAsZero) {
  store("KW_DATA_MUSIC", "60");
  // Not a number, so the bar has to open at 0 and not at the default of 100.
  store("KW_DATA_EFFECT", "loud");
  store("KW_DATA_ANIMATE", "0");
  store("KW_DATA_AUTO_SHARE", "1");
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), 60);
  EXPECT_EQ(bar("KW_SCROLLBAR_EFFECT")->GetScrollPos(), 0);
  EXPECT_FALSE(set->GetCfgGui("KW_GUI_SET_EFFECT")->IsRender()) << "an empty bar hides its fill";
  EXPECT_EQ(check("KW_BTN_ANIMATE")->GetCheck(), 0u);
  EXPECT_EQ(check("KW_BTN_AUTO_SHARE")->GetCheck(), 1u);
  EXPECT_EQ(stored("KW_DATA_EFFECT"), "loud") << "a stored text is not rewritten";
}

TEST_F(SettingsScreenTest, PowerSavingMutesBothBarsAndTurningItOffRestoresTheStoredVolumes) {
  store("KW_DATA_MUSIC", "40");
  store("KW_DATA_EFFECT", "80");
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  struct Row {
    int music, effect;
    float musicVolume;
    const char* stored;
    const char* event;
  };
  // The rows are two taps on the same switch and depend on their order: the first turns power
  // saving on and silences both bars, the second turns it off and brings back 40 and 80, the music
  // at 0.4.
  const Row rows[] = {
      {0, 0, 0.0f, "1", "times 单选省电"},
      {40, 80, 0.4f, "0", "times 取消省电"},
  };
  for (const Row& row : rows) {
    toggle("KW_BTN_LESS_ELEC");
    EXPECT_EQ(bar("KW_SCROLLBAR_MUSIC")->GetScrollPos(), row.music);
    EXPECT_EQ(bar("KW_SCROLLBAR_EFFECT")->GetScrollPos(), row.effect);
    EXPECT_FLOAT_EQ(set->GetBackgroundMusicVolume(), row.musicVolume);
    EXPECT_EQ(stored("KW_DATA_LESS_ELEC"), row.stored);
    // The stored volumes have to survive the muting, because they are what the second tap
    // restores.
    EXPECT_EQ(stored("KW_DATA_MUSIC"), "40");
    EXPECT_EQ(stored("KW_DATA_EFFECT"), "80");
    EXPECT_THAT(collect.events, Contains(row.event));
  }
}

TEST_F(SettingsScreenTest, DraggingABarEndsPowerSavingAndTheReleaseStoresAndReportsTheVolume) {
  store("KW_DATA_MUSIC", "33");
  store("KW_DATA_EFFECT", "80");
  store("KW_DATA_LESS_ELEC", "1");
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  // Touching the thumb turns power saving off in the store at once.
  command(set, GUICMD_BUTTON, "KW_SCROLL_BTN_MOVE", BUTTON_PRESSED);
  EXPECT_EQ(stored("KW_DATA_LESS_ELEC"), "0");
  // Drops the reports of opening and touching, so the check for silence below covers the drag
  // alone.
  collect.events.clear();
  drag("KW_SCROLLBAR_EFFECT", 50, ScrollCodes::kPageOrDrag);
  EXPECT_EQ(check("KW_BTN_LESS_ELEC")->GetCheck(), 0u) << "the switch goes off with the move";
  // Sound and fill follow the thumb during the drag: position 50 gives a volume of 0.5 and a fill
  // of 100 out of 200.
  EXPECT_FLOAT_EQ(set->GetEffectsVolume(), 0.5f);
  EXPECT_FLOAT_EQ(set->GetCfgGui("KW_CROP_SET_EFFECT")->GetGuiW(), 100);
  EXPECT_EQ(stored("KW_DATA_EFFECT"), "80") << "stored only once the thumb is let go";
  EXPECT_TRUE(collect.events.empty());

  struct Row {
    const char* bar;
    int position;
    std::vector<std::string> events;
    const char* key;
  };
  // The wording depends on the volume stored before the release, so the rows build on each other.
  // The effect goes from 80 to 50 and is reported as lowered, although the bar already stood at 50
  // from the drag. Released at 50 again it counts as raised, so an equal value falls on that side.
  // Music goes from 33 down to 10, then up to 90.
  const Row rows[] = {
      {"KW_SCROLLBAR_EFFECT", 50, {"act 设置 音效缩小", "music 音效 50"}, "KW_DATA_EFFECT"},
      {"KW_SCROLLBAR_EFFECT", 50, {"act 设置 音效放大", "music 音效 50"}, "KW_DATA_EFFECT"},
      {"KW_SCROLLBAR_MUSIC", 10, {"act 设置 音乐缩小", "music 音乐 10"}, "KW_DATA_MUSIC"},
      {"KW_SCROLLBAR_MUSIC", 90, {"act 设置 音乐放大", "music 音乐 90"}, "KW_DATA_MUSIC"},
  };
  for (const Row& row : rows) {
    collect.events.clear();
    drag(row.bar, row.position, ScrollCodes::kThumbReleased);
    EXPECT_EQ(collect.events, row.events) << row.bar << " " << row.position;
    EXPECT_EQ(stored(row.key), std::to_string(row.position));
  }
}

TEST_F(SettingsScreenTest, EachSwitchIsStoredAndTheFirstFourAreCounted) {
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  struct Row {
    const char* button;
    const char* key;
    const char* value;
    std::vector<std::string> events;
  };
  // Starts from the defaults, so the first tap turns the dialect and animation switches off and
  // the others on. The last row taps the dialect switch again to get the wording for turning it
  // on. The two rows with an empty list are stored without any report.
  const Row rows[] = {
      {"KW_BTN_LOCAL_LAN", "KW_DATA_LOCAL_LAN", "0", {"times 取消方言", "act 设置 方言取消"}},
      {"KW_BTN_ANIMATE", "KW_DATA_ANIMATE", "0", {"times 取消动画", "act 设置 动画取消"}},
      {"KW_BTN_AUTO_START", "KW_DATA_AUTO_START", "1", {"times 单选自动", "act 设置 自动选中"}},
      {"KW_BTN_AUTO_SHARE", "KW_DATA_AUTO_SHARE", "1", {}},
      {"KW_BTN_QUAKE_ALARM", "KW_DATA_QUAKE_ALARM", "1", {}},
      {"KW_BTN_LOCAL_LAN", "KW_DATA_LOCAL_LAN", "1", {"times 单选方言", "act 设置 方言选中"}},
  };
  for (const Row& row : rows) {
    collect.events.clear();
    toggle(row.button);
    EXPECT_EQ(stored(row.key), row.value) << row.button;
    EXPECT_EQ(collect.events, row.events) << row.button;
  }
}

TEST_F(SettingsScreenTest, BackReturnsOnlyOnAFinishedTouchAndTheSoundButtonOpensTheSoundScreen) {
  // Differs from the 0 that set-up leaves as the last target, so a return shows up as a change.
  uiSet::ms_nBackScene = 9;
  set = open<uiSet>(7);
  ASSERT_NE(set, nullptr);
  // A press, a release and a lost touch each leave the target alone; BUTTON_CLICKED alone leads
  // back.
  for (unsigned state : {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_LOST}) {
    command(set, GUICMD_BUTTON, "KW_BTN_BACK", state);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0) << state;
  }
  command(set, GUICMD_BUTTON, "KW_BTN_BACK", BUTTON_CLICKED);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 9);
  // This button is driven by the click code and not by GUICMD_BUTTON with a touch state.
  command(set, WidgetCodes::kClick, "KW_BTN_SET_SOUND");
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 19);
}

}  // namespace
