// The table area's panels over the Android side's settings store: the
// reset wipes every seat's saved statistics, and the task button follows
// the saved task state or its storage copy, under keys of the game data
// cache's keyword.
#include "tests/table/GameAreaPanelsFixture.h"

#include "app/caches/GameDataCache.h"
#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks what the table area's reset and task button read from and write to the saved settings and
// their storage copy, both kept by an embedded JVM under a temporary folder. A case puts values
// under prefixed keys through SysFunc, makes a table, drives the area and reads the stores back.
// The JVM and the keyword are set before the base fixture's set-up, and the keyword goes back
// after its tear-down, because the cache is shared by the whole process.
class GameAreaPanelsJvmTest : public GameAreaPanelsTest {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    m_previousKeyword = GameDataCache::sharedCache()->getKeyword();
    GameDataCache::sharedCache()->setConfigText(GameConfigText::Keyword, "mj");
    GameAreaPanelsTest::SetUp();
  }
  void TearDown() override {
    GameAreaPanelsTest::TearDown();
    GameDataCache::sharedCache()->setConfigText(GameConfigText::Keyword, m_previousKeyword);
  }

  // A key that cannot be loaded reads as "(none)", which keeps a missing key apart from one saved
  // as "0".
  static std::string Setting(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "(none)";
  }
  static std::string Storage(const char* key) {
    std::string value;
    return SysFunc::LoadStorageData(key, value) ? value : "(none)";
  }

  TempFolder data;

 private:
  std::string m_previousKeyword;
};

TEST_F(GameAreaPanelsJvmTest, TheResetRemovesEverySeatsStatisticsAndStoresZeroOnStorage) {
  const char* keys[4] = {"mj_KW_DATA_CONSOLE_PINFO_0", "mj_KW_DATA_CONSOLE_PINFO_1",
                         "mj_KW_DATA_CONSOLE_PINFO_2", "mj_KW_DATA_CONSOLE_PINFO_3"};
  for (short seat = 0; seat < 4; ++seat) {
    const std::string played = std::to_string(seat) + "'500'3'4'1'0'0'0'0";
    SysFunc::SaveStringData(keys[seat], played.c_str());
    SysFunc::SaveStorageData(keys[seat], played.c_str());
  }
  MakeTable(false, 0);
  area->ConsoleResetGame();
  for (const char* key : keys) {
    EXPECT_EQ(Setting(key), "(none)") << key;
    EXPECT_EQ(Storage(key), "0") << key;
  }
  // What a later table loads is a fresh record for every seat.
  Logic()->LoadConsoleInfo();
  // The "0" still on storage must not be taken for a record: seat 2 comes back as 2, 10000 and
  // seven zeros.
  for (short seat = 0; seat < 4; ++seat)
    EXPECT_EQ(ConsolePlayerInfo::ToString(*Logic()->m_lpConsoleInfo[static_cast<std::size_t>(seat)]),
              std::to_string(seat) + "'10000'0'0'0'0'0'0'0");
}

TEST_F(GameAreaPanelsJvmTest, TheTaskButtonFollowsTheSavedStateOrItsStorageCopy) {
  constexpr const char* kKey = "mj_KW_DATA_CONSOLETASK_0";
  struct Row {
    const char* what;
    const char* setting;  // null: none
    const char* storage;  // null: none
    bool shown;
    const char* settingAfter;
  };
  // States 0 and 1 show the button; 2 or an unknown one hides it. A missing or "0" setting gives
  // way to a storage copy of 1 or 2, which is then saved as the setting. A 7 on storage is ignored
  // and nothing is saved.
  const Row rows[] = {
      {"nothing saved", nullptr, nullptr, true, "(none)"},
      {"open", "0", nullptr, true, "0"},
      {"done", "1", nullptr, true, "1"},
      {"prize taken", "2", nullptr, false, "2"},
      {"a state it does not know", "5", nullptr, false, "5"},
      {"taken on storage only", nullptr, "2", false, "2"},
      {"done on storage only", "0", "1", true, "1"},
      {"storage not a state", nullptr, "7", true, "(none)"},
      {"the setting wins over storage", "1", "2", true, "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SysFunc::RemoveData(kKey);
    SysFunc::SaveStorageData(kKey, "");
    if (row.setting) SysFunc::SaveStringData(kKey, row.setting);
    if (row.storage) SysFunc::SaveStorageData(kKey, row.storage);
    MakeTable(false, 0);
    // Four wins and three losses make the 7 of "7/10".
    PlayedRecord(0, 9000, 4, 3);
    // The button starts hidden and the panel shown, so a shown button and a hidden panel can only
    // come from the scene entry.
    Get("KW_BTN_CONSOLETASK")->SetRender(FALSE);
    Get("KW_CONSOLETASK_PANEL")->SetRender(TRUE);
    area->OnSceneEnter();
    EXPECT_EQ(Shown("KW_BTN_CONSOLETASK"), row.shown);
    EXPECT_EQ(Text("KW_CONSOLETASK_NUM"), row.shown ? "7/10" : "");
    EXPECT_FALSE(Shown("KW_CONSOLETASK_PANEL"));
    EXPECT_EQ(Setting(kKey), row.settingAfter);
    table->RemoveSelf(TRUE);
  }
}

TEST_F(GameAreaPanelsJvmTest, OnlineTheTaskButtonHidesWhateverIsSaved) {
  // In single player this saved 1 would show the button.
  SysFunc::SaveIntData("mj_KW_DATA_CONSOLETASK_0", 1);
  MakeTable(true, 0);
  area->OnSceneEnter();
  EXPECT_FALSE(Shown("KW_BTN_CONSOLETASK"));
  EXPECT_FALSE(Shown("KW_CONSOLETASK_PANEL"));
}

}  // namespace
