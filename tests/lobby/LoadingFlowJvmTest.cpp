// The loading screen reached through the scene flow: the variant's
// single-player button leads to the table through the loading scene, whose
// native view shows at the screen's centre on its fourth update; the table
// is reached once, whether the scene's transition ends before the view
// shows or after it; the view goes with the scene.
#include "tests/lobby/MainMenuFixture.h"

#include "tests/app/ScreenPairs.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include "lobby/main/SceneLoading.h"
#include "lobby/main/uiLoading.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFactory.h"
#include "app/flow/SceneIds.h"

#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr int kFrameLimit = 120;

// The lobby's variant, the loading scene and a stand-in table, over the
// fixture layouts.
class FlowScenes : public ISceneFactory {
 public:
  std::map<int, int> made;

  engine::Scene* getScenePtr(int id) override {
    engine::Node* layer = nullptr;
    if (id == sceneid::MAIN) layer = engine::create<MenuScene>();
    if (id == sceneid::LOADING) layer = SceneLoading::create();
    if (id == sceneid::CONSOLE_TABLE) layer = engine::create<TestScene>(id, "KW_HELP");
    if (!layer) return nullptr;
    ++made[id];
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    return scene;
  }
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override {
    resolution = "960-640";
    if (id == sceneid::CONSOLE_TABLE) {
      file = AppFixture("FrameworkConfig.xml");
      node = "KW_HELP";
      return true;
    }
    file = MainFixture("FrameworkConfig.xml");
    node = id == sceneid::LOADING ? "KW_LOADING" : "KW_MAINMENU";
    return true;
  }
};

class LoadingFlowJvmTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    ISceneFactory::Install(&scenes);
    CSceneFlow::ms_bFirstConsole = true;
    uiLoading::ms_bGoScene = false;
  }
  void TearDown() override {
    MainTest::TearDown();
    CSceneFlow::ms_bFirstConsole = true;
    uiLoading::ms_bGoScene = false;
  }

  static int runningId() {
    IFlowScreen* screen = CSceneFlow::getCurScene();
    return screen ? screen->GetSceneID() : 0;
  }
  static bool Called(const std::string& call) { return EmbeddedJvm::calls().find(call) != std::string::npos; }

  TempFolder data;
  FlowScenes scenes;
};

TEST_F(LoadingFlowJvmTest, TheSinglePlayerButtonPassesTheLoadingScreen) {
  struct Row {
    const char* order;
    int transitionEnds;  // the loading scene's update at whose start its transition ends; 0: on entry
    int tableAt;         // the update that leaves for the table
  };
  for (const Row row : {Row{"transition first", 0, 4}, Row{"view first", 6, 6}}) {
    SCOPED_TRACE(row.order);
    scenes.made.clear();
    CSceneFlow::ms_bFirstConsole = true;
    RecordingMenu* menu = runLayer<MenuScene>()->menu();
    EmbeddedJvm::clearCalls();

    EventChildCmd press;
    press.SetKey("KW_BTN_CONSOLE");
    press.command = WidgetCodes::kClick;
    press.wparam = 1;
    menu->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&press), sizeof press);
    int frames = 0;
    while (runningId() != sceneid::LOADING && frames++ < kFrameLimit) frame();
    ASSERT_EQ(runningId(), sceneid::LOADING);
    auto* loading = dynamic_cast<uiLoading*>(CSceneFlow::getCurScene()->GetFlowRoot());
    ASSERT_NE(loading, nullptr);
    // The frame that entered the scene ran its first update.
    if (row.transitionEnds != 0) uiLoading::ms_bGoScene = false;
    int shownAt = 0;
    int leftAt = 0;
    for (int update = 2; update <= 8 && leftAt == 0; ++update) {
      if (update == row.transitionEnds) uiLoading::ms_bGoScene = true;
      frame();
      if (shownAt == 0 && Called("AddLoadingView(480, 320, 0)")) shownAt = update;
      if (CSceneFlow::sharedSceneFlow()->getTargetID() == sceneid::CONSOLE_TABLE) leftAt = update;
    }
    EXPECT_EQ(shownAt, 4);
    EXPECT_EQ(leftAt, row.tableAt);
    EXPECT_FALSE(Called("RemoveLoadingView")) << "the view stays while the loading scene runs";

    frames = 0;
    while (runningId() != sceneid::CONSOLE_TABLE && frames++ < kFrameLimit) frame();
    EXPECT_EQ(runningId(), sceneid::CONSOLE_TABLE);
    frame();
    EXPECT_TRUE(Called("RemoveLoadingView")) << "the view goes with the loading scene";
    EXPECT_EQ(scenes.made[sceneid::LOADING], 1);
    EXPECT_EQ(scenes.made[sceneid::CONSOLE_TABLE], 1);
  }
}

}  // namespace
