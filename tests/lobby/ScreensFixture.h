#pragma once
// The fixture of the lobby screen suites: the lobby's registrations, the
// screens' fixture layouts (tests/fixtures/lobby/screens/) over the table
// fixture's resources, a director with a 960 x 640 view, and a lobby that
// records what the screens ask of it and listens like the real one.
// open() runs a scene of the factory as the flow would and answers its root.
// The suites that need the Android side build it on the JVM fixture:
//
//   class SettingsTest : public ScreensOn<AppJvmFixture> {};

#include "lobby/LobbyRegistrar.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneCommon.h"
#include "app/flow/uiRoot.h"
#include "app/start/ILobby.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "table/widgets/uiMessageBox.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

class ScreensLobby final : public ILobby {
 public:
  std::vector<std::string> calls;
  ILobbyListener* scene = nullptr;
  int SetScene(ILobbyListener* listener) override {
    scene = listener;
    return 1;
  }
  ILobbyListener* GetScene() override { return scene; }
  int StandUp() override { return note("StandUp"); }
  int ReqBankInfo() override { return note("ReqBankInfo"); }
  int LeaveRoom(int how) override { return note("LeaveRoom " + std::to_string(how)); }
  int LoadSession() override { return note("LoadSession"); }
  int EnterRoom(const std::string& id) override { return note("EnterRoom " + id); }
  int QuickStart(const std::string& rule) override { return note("QuickStart [" + rule + "]"); }
  void ReqHuaZhang(unsigned char kind, int amount, const std::string& text) override {
    note("ReqHuaZhang " + std::to_string(kind) + " " + std::to_string(amount) + " [" + text + "]");
  }

 private:
  int note(const std::string& call) {
    calls.push_back(call);
    return 1;
  }
};

template <class Base>
class ScreensOn : public Base {
 protected:
  static constexpr const char* SCREEN_FIXTURES = LOBBY_FIXTURES "screens/";

  void SetUp() override {
    Base::SetUp();
    engine::Files::instance().setSearchPaths({SCREEN_FIXTURES, TABLE_FIXTURES});
    if constexpr (std::is_same_v<Base, ::testing::Test>) {
      engine::Files::instance().setWritableDirectory(::testing::TempDir());
    }
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    g_lpLobby = &asked;
    CSceneFlow::ms_sceneData = {};
    CSceneFlow::ms_nLastTarget = 0;
  }
  void TearDown() override {
    endScreen();
    g_lpLobby = nullptr;
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CSceneFlow::ms_sceneData = {};
    engine::Files::instance().setSearchPaths({});
    Base::TearDown();
  }
  static engine::Director& director() { return engine::Director::getInstance(); }

  // Ends the running screen. A change a case left pending is made first,
  // so that it reaches no later case.
  static void endScreen() {
    CSceneFlow* flow = CSceneFlow::sharedSceneFlow();
    flow->textureLoadedCallback(1.0f);
    flow->textureLoadedCallback(1.0f);
    flow->animationFinishCallback(0);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }

  // The root of the factory's scene of that id, run for one frame.
  template <class Root>
  Root* open(int id) {
    // A view of its own: a case may end the director between screens.
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    engine::Scene* scene = ISceneFlow::getScenePtr(id);
    EXPECT_NE(scene, nullptr) << id;
    if (!scene) return nullptr;
    director().runWithScene(scene);
    director().step(1.0f / 60);
    auto* layer = dynamic_cast<SceneCommon*>(scene->getChildren().front());
    return layer ? dynamic_cast<Root*>(layer->GetRootGui()) : nullptr;
  }
  static int command(uiRoot* root, unsigned code, const char* key, unsigned wparam = 0, unsigned lparam = 0) {
    EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = wparam;
    cmd.lparam = lparam;
    return root->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  template <class T>
  static T* widget(uiRoot* root, const char* key) {
    return dynamic_cast<T*>(root->GetCfgGui(key));
  }
  static std::string text(uiRoot* root, const char* key) {
    auto* label = widget<uiTextCtrl>(root, key);
    return label && label->GetText() ? label->GetText() : "";
  }
  // The shown box's text, then the box is put away; empty with none shown.
  static std::string boxText(uiRoot* root) {
    auto* box = widget<uiMessageBox>(root, "KW_MSGBOX_HINT");
    if (!box || !box->IsVisible()) return "";
    const std::string shown = text(root, "KW_TITLE_HINT") + "/" + text(root, "KW_TEXT_HINT");
    box->SetVisible(FALSE);
    return shown;
  }

  ScreensLobby asked;
};

using ScreensTest = ScreensOn<::testing::Test>;
