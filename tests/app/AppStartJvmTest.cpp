// The application from the Android side's first calls to its quit, on the
// embedded VM, headless at 1280 x 720, over the fixture screens
// (tests/fixtures/app): the bridge registered, the native init with the
// launch steps in order at the seams, the splash, the lobby, a child
// command reaching the lobby's root, help pushed only once its textures are
// loaded and the lobby's exit animation has ended, the pop back, the Back
// key's exit prompt and its answer, which ends the engine.
#include "tests/app/ScreenRootFixture.h"

#include "app/start/AppRegistrar.h"
#include "app/flow/CSceneFlow.h"
#include "app/start/DesktopOptions.h"
#include "app/flow/ILobbyScreens.h"
#include "app/flow/ISceneFactory.h"
#include "app/start/NativeInit.h"
#include "app/bridge/SysFunc.h"
#include "config/EventChildCmd.h"
#include "table/widgets/WidgetCodes.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include "platform/engine/backend/Launcher.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSplash = 15;
constexpr int kLobby = 1;  // the main lobby of the main group
constexpr int kHelp = 4;
// Enough frames for any change of the fixture screens (their animations
// take 10 frames).
constexpr int kFrameLimit = 120;

// A root that records the child commands it is given.
class RecordingRoot : public TestRoot {
 public:
  RecordingRoot(std::string node, Events& events) : TestRoot(std::move(node)), events_(events) {}
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override {
    EventChildCmd cmd;
    std::memcpy(&cmd, record, sizeof cmd);
    events_.push_back("child " + std::string(cmd.key) + " " + std::to_string(cmd.command));
    return TestRoot::OnEventChildCommand(caller, record, size);
  }

 private:
  Events& events_;
};

class RecordingScene : public TestScene {
 public:
  RecordingScene(int id, std::string node, Events& events)
      : TestScene(id, node), node_(std::move(node)), events_(events) {}
  HGUI CreateRootGui() override { return new RecordingRoot(node_, events_); }

 private:
  std::string node_;
  Events& events_;
};

const std::map<int, std::string> NODES = {
    {kSplash, "KW_STILL"}, {kLobby, "KW_MAINMENU"}, {kHelp, "KW_HELP"}};

// The fixture factory: the splash, the lobby and help.
class Factory : public ISceneFactory {
 public:
  explicit Factory(Events& events) : events_(events) {}
  engine::Scene* getScenePtr(int id) override {
    const auto found = NODES.find(id);
    if (found == NODES.end()) return nullptr;
    events_.push_back("scene " + std::to_string(id));
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(engine::create<RecordingScene>(id, found->second, events_));
    return scene;
  }
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override {
    file = AppFixture("FrameworkConfig.xml");
    resolution = "960-640";
    const auto found = NODES.find(id);
    if (found != NODES.end()) node = found->second;
    return true;
  }

 private:
  Events& events_;
};

class Screens : public ILobbyScreens {
 public:
  explicit Screens(Events& events) : events_(events) {}
  void setFromScene(Screen, int) override {}
  void setGoScene(int) override {}
  void InitResDown() override { events_.push_back("resource packs"); }

 private:
  Events& events_;
};

// The launch's analytics, in the order they come.
class LaunchAnalytics : public IDataCollect {
 public:
  explicit LaunchAnalytics(Events& events) : events_(events) {}
  bool sharedData(const std::string&, bool onlyGet, const std::string&) override {
    if (!onlyGet) events_.push_back("collector");
    return true;
  }
  void onAppStart(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) override {
    events_.push_back("onAppStart");
  }
  void pushTimePoint1(const std::string& name) override { events_.push_back("time point " + name); }
  void pushSceneFlow(const std::string& text) override { events_.push_back("flow " + text); }
  void TalKingDataNewPlayer(const std::string& page, const std::string& step) override {
    events_.push_back("new player " + page + step);
  }
  void onAppClose() override { events_.push_back("onAppClose"); }

 private:
  Events& events_;
};

Events* g_events = nullptr;
ILobby* g_made = nullptr;

ILobby* makeLobby() {
  g_events->push_back("lobby");
  return g_made;
}

// The screens' bench without its view: the native init makes the view.
class AppStartJvmTest : public ScreenRootTest {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    ScreenRootTest::SetUp();
    director().setView(nullptr);
    RegisterAppEntry();
    engine::Files::instance().setSearchPaths({APP_FIXTURES, GUI_FIXTURES});
    engine::Files::instance().setWritableDirectory(data.path() + "/");
    ISceneFactory::Install(&factory);
    ILobbyScreens::Install(&screens);
    IDataCollect::Install(&launch);
    g_events = &events;
    g_made = &lobby;
    g_lpLobby = nullptr;
    ILobby::SetCreator(&makeLobby);
  }

  void TearDown() override {
    ScreenRootTest::TearDown();
    director().setEndHook({});
    ILobby::SetCreator(nullptr);
    ISceneFactory::Install(nullptr);
    ILobbyScreens::Install(nullptr);
    NativeInit::setHeadless(false);
    engine::Files::instance().setSearchPaths({});
    g_events = nullptr;
    g_made = nullptr;
  }

  static int runningId() {
    IFlowScreen* screen = CSceneFlow::getCurScene();
    return screen ? screen->GetSceneID() : 0;
  }
  static RecordingScene* running() { return dynamic_cast<RecordingScene*>(CSceneFlow::getCurScene()); }

  // Frames until the screen `id` runs; the number of frames, or -1.
  static int framesUntil(int id) {
    for (int n = 1; n <= kFrameLimit; ++n) {
      frame();
      if (runningId() == id) return n;
    }
    return -1;
  }

  TempFolder data;
  Events events;
  Factory factory{events};
  Screens screens{events};
  LaunchAnalytics launch{events};
};

TEST_F(AppStartJvmTest, FromTheFirstCallsToTheQuit) {
  // The desktop launcher's options, then its native init.
  DesktopOptions::apply("", "", true, kSplash);
  engine::Launcher::init(kWidth, kHeight);
  ASSERT_TRUE(director().hasView()) << "no headless surface here";
  EXPECT_EQ(events, (Events{"lobby", "collector", "onAppStart", "time point 启动", "flow 启动",
                            "new player 启动(启动成功)", "resource packs", "scene 15",
                            "time point 房间"}));
  EXPECT_EQ(director().getView()->getDesignResolutionSize().width, kWidth);
  EXPECT_EQ(director().getView()->getDesignResolutionSize().height, kHeight);
  frame();
  EXPECT_EQ(runningId(), kSplash);

  // The splash goes on to the lobby.
  events.clear();
  ISceneFlow::goScene(kSplash, kLobby, 0);
  ASSERT_GT(framesUntil(kLobby), 0);
  EXPECT_EQ(events, Events{"scene 1"});
  EXPECT_EQ(lobby.GetScene(), running()->root()) << "the lobby's root listens to the lobby";

  // A widget's command reaches the lobby's root.
  events.clear();
  running()->root()->GetCfgGui("KW_LOGO")->SendChildCommand(WidgetCodes::kClick, 0, 0);
  frame();
  EXPECT_EQ(events, Events{"child KW_LOGO " + std::to_string(WidgetCodes::kClick)});

  // Help is pushed once its textures are loaded and the lobby's exit
  // animation has ended, not before.
  ISceneFlow::goScene(kLobby, kHelp, 0);
  CSceneFlow* flow = CSceneFlow::sharedSceneFlow();
  int frames = 0;
  bool waitedForTheAnimation = false;
  while (flow->getTargetID() == kHelp && frames < kFrameLimit) {
    EXPECT_EQ(runningId(), kLobby) << "frame " << frames;
    EXPECT_FALSE(flow->isTexturesReady() && flow->isExitDone()) << "frame " << frames;
    waitedForTheAnimation |= flow->isTexturesReady() && !flow->isExitDone();
    frame();
    ++frames;
  }
  EXPECT_TRUE(waitedForTheAnimation);
  EXPECT_GE(frames, 10) << "the exit animation takes 10 frames";
  EXPECT_EQ(flow->getTargetID(), 0);
  // The push takes effect at the next frame.
  frame();
  EXPECT_EQ(runningId(), kHelp);
  EXPECT_EQ(director().getSceneCount(), 2u);

  // And popped again, after its own exit animation.
  ISceneFlow::goScene(kHelp, kLobby, 0);
  EXPECT_GT(framesUntil(kLobby), 1);
  EXPECT_EQ(director().getSceneCount(), 1u);

  // The Back key asks whether to quit; OK quits.
  engine::Input::keyDown(engine::Layer::kKeyBack, 0);
  EXPECT_TRUE(SceneCommon::ms_bNotify);
  GUI* box = running()->root()->GetCfgGui("KW_MSGBOX_HINT");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsVisible());
  events.clear();
  running()->root()->GetCfgGui("KW_MESSAGE_BOX_OK")->SendChildCommand(WidgetCodes::kClick, 0, 0);
  for (int n = 0; n < 3 && !director().isEnded(); ++n) frame();
  EXPECT_TRUE(director().isEnded());
  EXPECT_FALSE(engine::Launcher::frame());
  EXPECT_FALSE(SceneCommon::ms_bNotify);
  EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_TEMP_EXIT"), 1);
}

}  // namespace
