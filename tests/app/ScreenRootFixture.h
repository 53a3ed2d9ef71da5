#pragma once
// The fixture of the screen suites: a director with a 960 x 640 view, the
// layout types registered, the fixture resources and the built-in
// keyframe animations, a fake tick clock, and recording stand-ins of the
// lobby, the login flow, the play-time service and both analytics seams.
// runScene() runs a test scene as the flow would; every service that
// points at a screen is cleared after each case.

#include "tests/app/ScreenPairs.h"
#include "tests/GUI/Source/ManualTickClock.h"

#include "app/flow/CSceneFlow.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "app/sdk/Recharge.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiHelpers.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RecordingAnalytics final : public IDataCollect {
 public:
  std::vector<std::string> log;
  bool exists = false;
  bool sharedData(const std::string&, bool, const std::string&) override { return exists; }
  void onAppClose() override { log.push_back("onAppClose"); }
  void onUpdate() override { log.push_back("onUpdate"); }
  void pushSceneFlow(const std::string& text) override { log.push_back("pushSceneFlow " + text); }
  void pushSituation(const std::string& text) override { log.push_back("pushSituation " + text); }
  void pushTimes(const std::string& event, const std::string& label, bool, const std::string&) override {
    log.push_back("pushTimes " + event + " " + label);
  }
  void TalKingDataNewPlayer(const std::string& page, const std::string& step) override {
    log.push_back("TalKingDataNewPlayer " + page + " " + step);
  }
};

class RecordingChannel final : public ITKSwitch {
 public:
  std::vector<std::string> events;
  void onCustomTimesEveQX(const std::string& id, const std::string& name, const TextMap& values) override {
    std::string line = id + " " + name;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    events.push_back(line);
  }
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
};

class RecordingFlowStep final : public IFlowStep {
 public:
  std::vector<int> steps;
  int GetStep() override { return steps.empty() ? 0 : steps.back(); }
  void GotoStep(int step) override { steps.push_back(step); }
  void LoadTempSession() override {}
  void PayProduct(int) override {}
};

class RecordingDefend final : public IDefend {
 public:
  std::vector<std::string> calls;
  void ShowDefendFillName(bool show) override { calls.push_back(show ? "fill name" : "no fill name"); }
  void OnRealName(const std::string& name, const std::string& number) override {
    calls.push_back("real name " + name + " " + number);
  }
};

class ListeningLobby final : public ILobby {
 public:
  ILobbyListener* scene = nullptr;
  void SetScene(ILobbyListener* listener) override { scene = listener; }
  ILobbyListener* GetScene() override { return scene; }
  void Login(const std::string&, const std::string&, int) override {}
  int EnterRoom(const std::string&) override { return 1; }
  void LeaveGame(int) override {}
  void LoadSession() override {}
  void LoadUserInfo() override {}
};

class ScreenRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConfigTypes();
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    engine::Files::instance().setWritableDirectory(::testing::TempDir());
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_widgets.xml"));
    // Only the built-in animations: no file of that name exists.
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    if (ownClock) {
      clockMs = 0;
      previousClock = SetTickClock(&ManualTickClock::Read);
      GetTickCount();
    }
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    IDataCollect::Install(&analytics);
    ITKSwitch::Install(&channel);
    IFlowStep::Install(&flow);
    IDefend::Install(&defend);
    g_lpLobby = &lobby;
    CSceneFlow::ms_nLastTarget = 0;
    CSceneFlow::ms_sceneData = {};
  }

  void TearDown() override {
    // A change a case left pending is made (its target has no scene) and
    // its flags cleared, so that it reaches no later case.
    CSceneFlow* flow = CSceneFlow::sharedSceneFlow();
    flow->textureLoadedCallback(1.0f);
    flow->textureLoadedCallback(1.0f);
    flow->animationFinishCallback(0);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    SceneCommon::ms_bNotify = false;
    IDataCollect::Install(nullptr);
    ITKSwitch::Install(nullptr);
    IFlowStep::Install(nullptr);
    IDefend::Install(nullptr);
    g_lpLobby = nullptr;
    HttpManager::sharedHttpManager()->m_pSceneListener = nullptr;
    IYRSDKInvoke::SetScene(nullptr);
    Recharge::shareRecharge()->SetGameView(nullptr);
    Recharge::shareRecharge()->SetGameShell(nullptr);
    if (ownClock) SetTickClock(previousClock);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
  }

  // A new scene holding the screen runs (at the next frame, as a change of
  // the flow is made); answers it.
  TestScene* runScene(int id, const std::string& node) {
    auto* screen = engine::create<TestScene>(id, node);
    EXPECT_NE(screen, nullptr);
    auto* scene = engine::create<engine::Scene>();
    scene->addChild(screen);
    if (director().getRunningScene()) {
      director().replaceScene(scene);
    } else {
      director().runWithScene(scene);
    }
    frame();
    return screen;
  }

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void frame() {
    clockMs += 1000.0 / 60;
    director().step(1.0f / 60);
  }
  // Moves the tick clock on without a frame.
  static void advance(double ms) { clockMs += ms; }

  static inline double& clockMs = ManualTickClock::ms;
  // Whether the case runs on the fixture's clock; off, the process's clock
  // (and the count other fixtures keep on it) is left alone.
  bool ownClock = true;
  TickClock previousClock = nullptr;
  RecordingAnalytics analytics;
  RecordingChannel channel;
  RecordingFlowStep flow;
  RecordingDefend defend;
  ListeningLobby lobby;
};
