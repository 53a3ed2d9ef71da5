#pragma once
// The ruleset's registration screen over the Android side and the scripted
// web services: its layouts and the table's resources, the default area
// "2", no account yet and the remember flag set, and a channel that records
// each registration event as "account/area".
//
//   uiRegisterEx* screen = open(false, 3);   // the fill-up flag, the type
//   ... typed in, pressed, the peer's answers delivered ...
//   EXPECT_EQ(channel.registrations, (std::vector<std::string>{"amin/2"}));

#include "lobby/entry/CFlowStep.h"
#include "lobby/LobbyRegistrar.h"
#include "lobby/register/SceneRegisterEx.h"
#include "lobby/register/uiRegisterEx.h"

#include "tests/app/WebPeerFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/ITKSwitch.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RecordingSwitch final : public ITKSwitch {
 public:
  std::vector<std::string> registrations;
  void onCustomTimesEveQX(const std::string&, const std::string&, const TextMap&) override {}
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void onRegisterQX(const std::string& userName, const std::string& userType) override {
    registrations.push_back(userName + "/" + userType);
  }
};

class RegisterScreenTest : public WebPeerFixture {
 protected:
  static constexpr const char* REGISTER_FIXTURES = LOBBY_FIXTURES "register/";

  void SetUp() override {
    WebPeerFixture::SetUp();
    engine::Files::instance().setSearchPaths({REGISTER_FIXTURES, TABLE_FIXTURES, assets.path()});
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    CSceneFlow::ms_sceneData = {};
    CSceneFlow::ms_nLastTarget = 0;
    g_lpLobby = nullptr;
    ITKSwitch::Install(&channel);
    game().setConfigText(GameConfigText::MorvantaRegisterId, "77");
    lobby().setDefAreaID("2");
    lobby().setUserName("");
    lobby().setPassWord("");
    lobby().setIsSavePwd(true);
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
  }
  void TearDown() override {
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CSceneFlow::ms_sceneData = {};
    g_lpLobby = nullptr;
    ITKSwitch::Install(nullptr);
    CFlowStep::sharedFlowStep()->SetFillUp(false);
    WebPeerFixture::TearDown();
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  // The ruleset's registration screen for the fill-up flag and the type.
  uiRegisterEx* open(bool fillUp, int type) {
    CFlowStep::sharedFlowStep()->SetFillUp(fillUp);
    game().setRegisterType(type);
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    EmbeddedJvm::clearCalls();
    engine::Scene* scene = ISceneFlow::getScenePtr(5);
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    director().runWithScene(scene);
    frame();
    auto* layer = dynamic_cast<SceneRegisterEx*>(scene->getChildren().front());
    return layer ? dynamic_cast<uiRegisterEx*>(layer->GetRootGui()) : nullptr;
  }
  // One frame, the toolkit's clock moved on first.
  static void frame(int ms = 16) {
    g_clockMs += ms;
    director().step(1.0f / 60);
  }

  RecordingSwitch channel;
};
