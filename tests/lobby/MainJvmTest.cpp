// The main lobby's start-up over the Android side's settings store: the
// music volume from the power-saving switch and the stored volume, the
// guest login's area by the lobby's area id and the checked extra-area
// button, and the platform's own login for its channel.
#include "tests/lobby/MainFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/CSceneFlow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Runs the lobby's start-up on the embedded JVM, so that the settings written through SysFunc
// reach the store start-up reads, and calls to the Android side are recorded as text.
class MainJvmTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    // Cleared last, so that calls() holds only what the test's own run causes.
    EmbeddedJvm::clearCalls();
  }

  // gtest builds a new fixture object for each test, so each test hands the JVM the path of its
  // own folder object.
  TempFolder data;
};

TEST_F(MainJvmTest, TheMusicVolumeFollowsThePowerSavingSwitchAndTheStoredVolume) {
  struct Row {
    const char* lessElec;  // null: not stored
    const char* music;
    float volume;
  };
  // A stored volume is a percentage: "80" gives 0.8. With nothing stored the volume is 0.33, and a
  // switch of "1" gives 0 whatever is stored, while "0" acts like a missing switch.
  const Row rows[] = {{nullptr, nullptr, 0.33f},
                      {nullptr, "50", 0.5f},
                      {"0", "80", 0.8f},
                      {"1", "50", 0.0f},
                      {"1", nullptr, 0.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.lessElec ? row.lessElec : "-") + " " +
                 (row.music ? row.music : "-"));
    // The rows share one store: without the removal, the last row would still find the "50" of the
    // row before it.
    SysFunc::RemoveData("KW_DATA_LESS_ELEC");
    SysFunc::RemoveData("KW_DATA_MUSIC");
    if (row.lessElec) SysFunc::SaveStringData("KW_DATA_LESS_ELEC", row.lessElec);
    if (row.music) SysFunc::SaveStringData("KW_DATA_MUSIC", row.music);
    // A static flag outlives the lobby of the previous row, so it is set again before each run.
    uiMain::ms_bLobbyMusic = true;
    RecordingMain* main = runMain()->main();
    frames(6);
    // Exactly one volume must have been set; the assertion also guards the index on the next line.
    ASSERT_EQ(main->volumes.size(), 1u);
    EXPECT_FLOAT_EQ(main->volumes[0], row.volume);
  }
}

TEST_F(MainJvmTest, TheGuestAreaIsTheCheckedExtraAreaUnlessTheLobbysAreaTakesNone) {
  // The fixture layout checks "KW_BTN_NORTH" and leaves "KW_BTN_SOUTH" unchecked.
  ISceneFlow::ExtraAreaInfo north;
  north.index = "101";
  north.btnKey = "KW_BTN_NORTH";
  ISceneFlow::ExtraAreaInfo south;
  south.index = "102";
  south.btnKey = "KW_BTN_SOUTH";
  struct Row {
    const char* areaId;
    bool areas;
    int stored;
  };
  // The same button is checked in each row, so area "5" stores 101, while "10", "1" and "100"
  // store 0 in spite of it. The last row shows that "5" also gives 0 when there are no areas.
  for (const Row row : {Row{"5", true, 101}, Row{"10", true, 0}, Row{"1", true, 0},
                        Row{"100", true, 0}, Row{"5", false, 0}}) {
    SCOPED_TRACE(std::string(row.areaId) + (row.areas ? " with areas" : ""));
    CSceneFlow::ms_sceneData.extraAreas = row.areas
                                              ? std::list<ISceneFlow::ExtraAreaInfo>{north, south}
                                              : std::list<ISceneFlow::ExtraAreaInfo>{};
    LobbyDataCache::sharedCache()->setDefAreaID(row.areaId);
    // -7 is no expected result, so an expected 0 proves that start-up wrote the value.
    SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", -7);
    runMain();
    frames(16);
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_ANNOY_AREAID"), row.stored);
  }
  // The scene data is static and would carry the two areas into later tests.
  CSceneFlow::ms_sceneData.extraAreas.clear();
}

// The scene data's two extra areas: the checked one's number is the guest
// area, each number stands for its area id, and the areas that take no
// extra area still store none.
TEST_F(MainJvmTest, TheSceneDatasExtraAreasGiveTheGuestArea) {
  ASSERT_TRUE(LoadMainSceneData("SceneData.xml"));
  std::map<int, std::string> ids;
  LobbyDataCache::sharedCache()->getExtraAreaInfo(ids);
  // The map goes from an area's number to its area id, so 101 leads to "701".
  EXPECT_EQ(ids, (std::map<int, std::string>{{101, "701"}, {102, "702"}}));
  struct Row {
    const char* areaId;
    int stored;
  };
  for (const Row row : {Row{"5", 101}, Row{"10", 0}, Row{"100", 0}}) {
    SCOPED_TRACE(row.areaId);
    LobbyDataCache::sharedCache()->setDefAreaID(row.areaId);
    SysFunc::SaveIntData("KW_DATA_ANNOY_AREAID", -7);
    runMain();
    frames(16);
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_ANNOY_AREAID"), row.stored);
  }
  CSceneFlow::ms_sceneData = {};
}

TEST_F(MainJvmTest, OnThePlatformsChannelTheLoginIsThePlatformsOwn) {
  // Set before the run, because start-up picks the login by the channel.
  GameDataCache::sharedCache()->setConfigText(GameConfigText::ChannelType, "60001");
  RecordingMain* main = runMain()->main();
  frames(31);
  EXPECT_NE(EmbeddedJvm::calls().find("doOPPOSdkLogin"), std::string::npos);
  // With the platform's login in charge, the lobby shows no wait of its own and sets no time for
  // cancelling one.
  EXPECT_FALSE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_EQ(main->GetCancelWaitTime(), 0);
}

TEST_F(MainJvmTest, ASavedGuestAccountWithoutAQuickRegistrationAddressOpensTheLoginPanel) {
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "3");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "guest");
  RecordingMain* main = runMain()->main();
  frames(31);
  // Counted rather than searched for, so that a second opening of the panel would fail too.
  EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowLoginPanel 1"), 1);
  EXPECT_FALSE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
}

TEST_F(MainJvmTest, ASavedAccountResumesTheLoginWithItsWait) {
  // Type "0" takes the other path than the guest's "3" above: the flow goes to STEP_LOGIN and
  // waits there, and the panel is not opened.
  SysFunc::SaveStringData("KW_DATA_CUR_TYPE", "0");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "player");
  RecordingMain* main = runMain()->main();
  frames(31);
  EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "ShowLoginPanel 1"), 0);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_LOGIN);
  EXPECT_TRUE(main->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_NE(main->GetCancelWaitTime(), 0);
}

}  // namespace
