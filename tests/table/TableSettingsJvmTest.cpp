// The table's settings over the Android side's settings store: a fresh
// install takes and keeps the defaults, a stored value wins.
#include "app/bridge/SysFunc.h"
#include "table/frame/TableSettings.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test runs TableSettings over a settings store set up by the embedded JVM, then reads that
// store directly through SysFunc, so what Load returns and what it leaves behind are checked
// apart. The key and number tests further down touch no store and so do without this fixture.
class TableSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { EmbeddedJvm::installAndRegister(data.path()); }

  // A failed load becomes "(none)", which keeps an absent key distinct from one stored with an
  // empty text.
  static std::string stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "(none)";
  }

  // gtest builds a new fixture object for each test, so each test gets its own folder object.
  TempFolder data;
};

TEST_F(TableSettingsTest, AFreshStoreTakesAndKeepsEveryDefault) {
  struct Row {
    TableSettings::Setting setting;
    const char* text;
  };
  const Row rows[] = {
      {TableSettings::kMusic, "33"},
      {TableSettings::kEffect, "100"},
      {TableSettings::kSwitches[0].setting, "1"},
      {TableSettings::kSwitches[1].setting, "1"},
      {TableSettings::kSwitches[2].setting, "0"},
      {TableSettings::kSwitches[3].setting, "0"},
      {TableSettings::kSwitches[4].setting, "0"},
      {TableSettings::kSwitches[5].setting, "0"},
  };
  for (const Row& row : rows) {
    // This must come before Load, which writes the default: the music key goes from "(none)" to
    // "33" within one pass.
    EXPECT_EQ(stored(row.setting.key), "(none)") << row.setting.key;
    EXPECT_EQ(TableSettings::Load(row.setting), row.text) << row.setting.key;
    EXPECT_EQ(stored(row.setting.key), row.text) << row.setting.key;
  }
}

TEST_F(TableSettingsTest, AStoredValueWinsOverTheDefault) {
  // "7" differs from the default "33", so a Load that ignored the store would show.
  SysFunc::SaveStringData("KW_DATA_MUSIC", "7");
  SysFunc::SaveStringData("KW_DATA_LESS_ELEC", "1");
  EXPECT_EQ(TableSettings::Load(TableSettings::kMusic), "7");
  const TableSettings::Switch* lessElec = TableSettings::SwitchOfButton("KW_BTN_LESS_ELEC");
  ASSERT_NE(lessElec, nullptr);
  EXPECT_EQ(TableSettings::Load(lessElec->setting), "1");
  // Load must not write the default back over a stored value.
  EXPECT_EQ(stored("KW_DATA_MUSIC"), "7");
}

TEST(TableSettingsKeysTest, EachSwitchButtonFindsItsOwnSetting) {
  struct Row {
    const char* button;
    const char* key;
  };
  const Row rows[] = {
      {"KW_BTN_LOCAL_LAN", "KW_DATA_LOCAL_LAN"},   {"KW_BTN_ANIMATE", "KW_DATA_ANIMATE"},
      {"KW_BTN_LESS_ELEC", "KW_DATA_LESS_ELEC"},   {"KW_BTN_AUTO_START", "KW_DATA_AUTO_START"},
      {"KW_BTN_AUTO_SHARE", "KW_DATA_AUTO_SHARE"}, {"KW_BTN_QUAKE_ALARM", "KW_DATA_QUAKE_ALARM"},
  };
  for (const Row& row : rows) {
    const TableSettings::Switch* found = TableSettings::SwitchOfButton(row.button);
    ASSERT_NE(found, nullptr) << row.button;
    EXPECT_STREQ(found->setting.key, row.key);
  }
  // A key that belongs to no switch gives null, so callers must check before dereferencing.
  EXPECT_EQ(TableSettings::SwitchOfButton("KW_SCROLLBAR_MUSIC"), nullptr);
  EXPECT_EQ(TableSettings::SwitchOfButton(""), nullptr);
}

TEST(TableSettingsKeysTest, ValueOfReadsDecimalTexts) {
  EXPECT_EQ(TableSettings::ValueOf("1"), 1);
  EXPECT_EQ(TableSettings::ValueOf("0"), 0);
  EXPECT_EQ(TableSettings::ValueOf("100"), 100);
  // Unreadable or empty text gives 0, the same as a stored "0".
  EXPECT_EQ(TableSettings::ValueOf("x"), 0);
  EXPECT_EQ(TableSettings::ValueOf(""), 0);
}

}  // namespace
