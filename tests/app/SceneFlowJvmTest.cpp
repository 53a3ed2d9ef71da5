// The scene flow over the Android side: the TV box's rules, the system
// message boxes of the scene data and the setting stored when the engine
// ends.
#include "tests/app/FlowFixture.h"

#include "app/bridge/SysFunc.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using ::testing::HasSubstr;

class FlowJvmTest : public FlowTest {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    FlowTest::SetUp();
  }
  // The running screen `from` alone, the last target `from`.
  void startAt(int from) {
    start({from});
    CSceneFlow::ms_nLastTarget = from;
  }
  TempFolder data;
};

class TvFlowTest : public FlowJvmTest {
 protected:
  void SetUp() override {
    FlowJvmTest::SetUp();
    EmbeddedJvm::script("isTV", "true");
  }
};

// On a TV box the splash goes to the site list, and leaving the online
// table for the lobby or the site list quits the application.
TEST_F(TvFlowTest, TheSplashGoesToTheSiteList) {
  for (const int to : {1, 2}) {
    SCOPED_TRACE(to);
    startAt(15);
    ISceneFlow::goScene(15, to, 0);
    settle();
    EXPECT_EQ(runningId(), 9);
    EXPECT_EQ(events, to == 2 ? (Events{"site.from=15", "flow 房间"}) : Events{"site.from=15"});
    director().end();
    frame();
    setView();
  }
}

TEST_F(TvFlowTest, LeavingTheOnlineTableForTheLobbyQuits) {
  const struct {
    int to;
    bool quits;
  } rows[] = {{1, true}, {2, true}, {9, true}, {10, true}, {7, false}, {11, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.to);
    startAt(13);
    ISceneFlow::goScene(13, row.to, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "quit 13"), row.quits ? 1 : 0);
    settle();
    director().end();
    frame();
    setView();
  }

  // Not when the last target is the same screen (nothing new is asked).
  startAt(13);
  CSceneFlow::ms_nLastTarget = 1;
  ISceneFlow::goScene(13, 1, 0);
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("quit 13")));
}

TEST_F(TvFlowTest, TheSplashPreloadsTheSiteList) {
  startAt(15);
  ISceneFlow::preScene(15, 1);
  EXPECT_EQ(flow_()->getPreloadingID(), 9);
  EXPECT_EQ(factory.asked, std::vector<int>{9});
}

// Each missing attribute of an extra area shows its own system box.
TEST_F(FlowJvmTest, MissingAreaAttributesShowABoxEach) {
  const std::string path = data.path() + "/SceneData.xml";
  const struct {
    const char* area;
    const char* boxes;
  } rows[] = {
      {R"(<E AreaID="1" AreaKey="K" HintText="h"/>)", ""},
      {R"(<E AreaKey="K" HintText="h"/>)", "SysMessageBox(, 添加平台错误:没有areaID, 确定, 0)"},
      {R"(<E AreaID="1" HintText="h"/>)", "SysMessageBox(, 添加平台错误:没有AreaKey, 确定, 0)"},
      {R"(<E AreaID="1" AreaKey="K"/>)", "SysMessageBox(, 添加平台错误:没有HintText, 确定, 0)"},
      {R"(<E/>)",
       "SysMessageBox(, 添加平台错误:没有areaID, 确定, 0)\n"
       "SysMessageBox(, 添加平台错误:没有AreaKey, 确定, 0)\n"
       "SysMessageBox(, 添加平台错误:没有HintText, 确定, 0)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.area);
    std::ofstream(path) << "<A key=\"EXTRA_AREA_INFO\">" << row.area << "</A>";
    CSceneFlow::ms_sceneData = {};
    EmbeddedJvm::clearCalls();
    ASSERT_TRUE(CSceneFlow::loadSceneData(path));
    EXPECT_EQ(EmbeddedJvm::calls(), row.boxes);
    EXPECT_EQ(CSceneFlow::ms_sceneData.extraAreas.size(), 1u) << "added all the same";
  }
}

// The temporary-exit setting is stored when the engine ends, while the
// Android side still answers.
TEST_F(FlowJvmTest, TheEngineEndStoresTheTemporaryExit) {
  ISceneFlow::init();
  frame();
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_TEMP_EXIT"), 0);
  director().end();
  frame();
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_TEMP_EXIT"), 1);
}

}  // namespace
