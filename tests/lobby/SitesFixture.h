#pragma once
// The fixture of the site panel suites: the table widgets' fixture with the
// lobby's types registered and one root of the site layout
// (tests/fixtures/lobby/sites.xml) built into the scene, a TV tool beside
// it (with its focus frame), and helpers to find binders and tap items where they are drawn.
//
//   class MyTest : public SitesTest {};
//   TEST_F(MyTest, Taps) {
//     auto* sites = Get<CCfgSitePanel>("KW_SITE");
//     sites->SetRoomCount(3);
//     TapItem(sites->GetButton(1));
//   }

#include "lobby/LobbyRegistrar.h"

#include "config/CCfgUI.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "config/uiTVTool.h"

#include "tests/table/widgets/TableWidgetTest.h"

#include <memory>
#include <string>

class SitesTest : public TableWidgetTest {
 protected:
  // The layout root the suite builds.
  virtual const char* Root() const { return "KW_SITES"; }

  void SetUp() override {
    TableWidgetTest::SetUp();
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterLobbyTypes());
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI(file, Root(), top));
    // The tool with its focus frame on the layout's root.
    engine::Files::instance().addSearchPathInFront(CONFIG_FIXTURES);
    ASSERT_TRUE(CBaseScene::LoadRes("tvres.xml"));
    tool = uiTVTool::CreateOneTVTool(ui->FindBinder(Root()));
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->GetFocusFrame(), nullptr);
  }
  void TearDown() override {
    engine::Files::instance().removeSearchPath(CONFIG_FIXTURES);
    ui.reset();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }
  template <class Binder>
  Binder* Get(const char* key) {
    auto* binder = dynamic_cast<Binder*>(ui->FindBinder(key));
    EXPECT_NE(binder, nullptr) << key;
    return binder;
  }
  // A finger tap at the centre of the widget as drawn.
  static void TapItem(GUI* item) {
    Rect r;
    item->GetWorldRectInScale(r);
    Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The panel's configured children and its parent's children: what a
  // clear must bring back.
  static int Widgets(GUI* panel) { return panel->GetChildTotal() + panel->GetParent()->GetChildTotal(); }

  const std::string file = std::string(LOBBY_FIXTURES) + "sites.xml";
  std::unique_ptr<CCfgUI> ui;
  uiTVTool* tool = nullptr;
};
