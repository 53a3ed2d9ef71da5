#pragma once
// The scene flow's bench: a factory of small screens (engine scenes holding
// one CBaseScene layer that answers the flow's screen calls, each with its
// own exit-animation time), hooks of the lobby screens, the table, the
// lobby and the analytics that write what they are told into one event
// list, and a 960 x 640 view without GL. Frames are stepped by hand; the
// flow's statics start as at process start in every case, and a change
// left pending is finished and dropped at the end.
//
//   start(1);                       // the main lobby runs
//   ISceneFlow::goScene(1, 4, 0);
//   settle();
//   EXPECT_EQ(runningId(), 4);

#include "app/flow/CSceneFlow.h"
#include "app/start/IDataCollect.h"
#include "app/flow/IFlowScreen.h"
#include "app/start/ILobby.h"
#include "app/flow/ILobbyScreens.h"
#include "app/flow/ISceneFactory.h"
#include "app/flow/ITableScreen.h"

#include "GUI/Source/CBaseScene.h"
#include "config/ConfigRegistrar.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"
#include "platform/engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using Events = std::vector<std::string>;

// A screen of the bench: answers its id, plays an exit animation of its
// factory's time for it (none for 0) and records a quit.
class FlowScreen : public CBaseScene, public IFlowScreen {
 public:
  FlowScreen(int id, unsigned exitMs, Events& events) : id_(id), exitMs_(exitMs), events_(events) {}
  int GetSceneID() override { return id_; }
  bool StartSceneAni(signed char kind) override {
    if (exitMs_ == 0) return false;
    return SceneAniTiming(kind, exitMs_, CSceneFlow::sharedSceneFlow());
  }
  void menuCloseCallback(engine::Ref*) override { events_.push_back("quit " + std::to_string(id_)); }
  uiRoot* GetFlowRoot() override { return nullptr; }

 private:
  int id_;
  unsigned exitMs_;
  Events& events_;
};

// The ruleset's ids with a screen, and their layout nodes.
class FlowFactory : public ISceneFactory {
 public:
  explicit FlowFactory(Events& events) : events_(events) {}

  engine::Scene* getScenePtr(int id) override {
    if (!hasScene(id)) return nullptr;
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(engine::create<FlowScreen>(id, exitMs[id], events_));
    made.push_back(id);
    return scene;
  }
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override {
    file = "FrameworkConfig.xml";
    resolution = "960-640";
    const auto found = NODES.find(id);
    if (found != NODES.end()) node = found->second;
    asked.push_back(id);
    return true;
  }
  static bool hasScene(int id) { return id >= 1 && id <= 19 && id != 3 && id != 10 && id != 16; }

  std::map<int, unsigned> exitMs;
  std::vector<int> made;
  std::vector<int> asked;

 private:
  inline static const std::map<int, std::string> NODES = {
      {1, "KW_MAINMENU"}, {2, "KW_MAINMENU"}, {4, "KW_HELP"},      {5, "KW_REGISTER"},
      {6, "KW_ACTIVITY"}, {7, "KW_SET"},      {8, "KW_PRIZES"},    {9, "KW_SITE"},
      {11, "KW_STORE"},   {12, "KW_LOADING"}, {13, "KW_FRAMEWORK"}, {14, "KW_FRAMEWORK"},
      {17, "KW_USERINFO"}, {18, "KW_BANKINFO"}};
  Events& events_;
};

// The screens' and the table's statics as the flow sets them.
class FlowHooks : public ILobbyScreens, public ITableScreen {
 public:
  explicit FlowHooks(Events& events) : events_(events) {}
  void setFromScene(Screen screen, int from) override {
    static const char* const NAMES[] = {"help.back",     "settings.back", "activity.from",
                                        "prizes.from",   "store.from",    "user-info.from",
                                        "bank.from",     "res-down.from", "site.from",
                                        "sound.from"};
    events_.push_back(std::string(NAMES[screen]) + "=" + std::to_string(from));
  }
  void setGoScene(int id) override { events_.push_back("loading.go=" + std::to_string(id)); }
  void InitResDown() override { events_.push_back("res-down.init"); }
  void setConsole(bool console) override { events_.push_back(console ? "console on" : "console off"); }
  void startOnLine() override { events_.push_back("online start"); }

 private:
  Events& events_;
};

class FlowLobby : public ILobby {
 public:
  explicit FlowLobby(Events& events) : events_(events) {}
  void SetScene(ILobbyListener*) override {}
  ILobbyListener* GetScene() override { return nullptr; }
  void Login(const std::string&, const std::string&, int) override {}
  int EnterRoom(const std::string&) override { return 1; }
  void LeaveGame(int how) override { events_.push_back("leave " + std::to_string(how)); }
  void LoadSession() override {}
  void LoadUserInfo() override {}

 private:
  Events& events_;
};

class FlowAnalytics : public IDataCollect {
 public:
  explicit FlowAnalytics(Events& events) : events_(events) {}
  bool sharedData(const std::string& a, bool onlyGet, const std::string& b) override {
    events_.push_back("collector " + a + " " + b + (onlyGet ? " get" : ""));
    return true;
  }
  void onAppStart(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e) override {
    events_.push_back("app start " + a + "|" + b + "|" + c + "|" + d + "|" + e);
  }
  void pushSceneFlow(const std::string& text) override { events_.push_back("flow " + text); }
  void pushTimePoint1(const std::string& name) override { events_.push_back("point " + name); }
  void TalKingDataNewPlayer(const std::string& page, const std::string& step) override {
    events_.push_back("new player " + page + step);
  }

 private:
  Events& events_;
};

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setView();
    ASSERT_TRUE(RegisterConfigTypes());
    engine::Files::instance().setSearchPaths({FLOW_FIXTURES, GUI_FIXTURES});
    ISceneFactory::Install(&factory);
    ILobbyScreens::Install(&hooks);
    ITableScreen::Install(&hooks);
    IDataCollect::Install(&analytics);
    g_lpLobby = &lobby;
    CSceneFlow::ms_nLastTarget = 0;
    CSceneFlow::ms_bFirstConsole = true;
    CSceneFlow::ms_sceneData = {};
    ISceneFlow::setStartScene(15);
  }

  void TearDown() override {
    engine::TextureCache::instance().waitForPendingLoads();
    // A screen's update tells a preload that had nothing to load; then the
    // flow is told whatever it still waits for, so nothing pending reaches
    // the next case.
    if (!director().getRunningScene()) director().runWithScene(factory.getScenePtr(1));
    frame();
    frame();
    finishPending();
    director().setEndHook(nullptr);
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    g_lpLobby = nullptr;
    IDataCollect::Install(nullptr);
    ITableScreen::Install(nullptr);
    ILobbyScreens::Install(nullptr);
    ISceneFactory::Install(nullptr);
    engine::Files::instance().setSearchPaths({});
  }

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void setView() {
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
  }
  // Tells the flow whatever it still waits for: a change left pending is
  // made and its flags are cleared.
  static void finishPending() {
    CSceneFlow* flow = flow_();
    flow->textureLoadedCallback(1.0f);
    flow->textureLoadedCallback(1.0f);
    flow->animationFinishCallback(0);
  }
  static CSceneFlow* flow_() { return CSceneFlow::sharedSceneFlow(); }
  static void frame() { director().step(1.0f / 60); }
  // Enough frames for a change without animation (the preload of nothing
  // is told at the next update, the change takes effect a frame later).
  static void settle() {
    for (int i = 0; i < 4; ++i) frame();
  }
  static int runningId() {
    IFlowScreen* screen = CSceneFlow::getCurScene();
    return screen ? screen->GetSceneID() : 0;
  }
  // Runs the screen of the id alone, then the others pushed over it.
  void start(std::initializer_list<int> ids) {
    bool first = true;
    for (const int id : ids) {
      if (first) {
        director().runWithScene(factory.getScenePtr(id));
      } else {
        director().pushScene(factory.getScenePtr(id));
      }
      first = false;
      frame();
    }
    factory.made.clear();
    factory.asked.clear();
    events.clear();
  }

  Events events;
  FlowFactory factory{events};
  FlowHooks hooks{events};
  FlowLobby lobby{events};
  FlowAnalytics analytics{events};
};
