#pragma once
// The table widget fixture drawn headless at 960 x 640 on the shipped asset
// set: the committed layouts and the generated pictures on the search path,
// the resource files "SceneData.xml" loads at start, the tile faces'
// configuration, and the configuration and table widget types registered.
//
//   class MySnapshotTest : public ShippedTableTest {};
//   TEST_F(MySnapshotTest, Draws) { ...; frames(30); headless->snapshot(file); }
#include "tests/table/widgets/TableWidgetTest.h"

#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"
#include "table/tiles/MahUI.h"
#include "table/TableRegistrar.h"

#include "platform/engine/backend/HeadlessView.h"

class ShippedTableTest : public TableWidgetTest {
 protected:
  bool Headless() const override { return true; }

  void SetUp() override {
    TableWidgetTest::SetUp();
    engine::Files::instance().addSearchPathInFront(kAssets);
    engine::Files::instance().addSearchPathInFront(kGenerated);
    // The face loader reads its block sizes from the tile resources.
    for (const char* res : {"Res/Mah.xml", "Res/Game.xml", "Res/Common.xml", "Res/Sound.xml", "Res/TV.xml",
                            "Res/Particle.xml", "Res/Card.xml", "Res/MainMenu.xml"}) {
      ASSERT_TRUE(CResMgr::instance()->parseXML(res)) << res;
    }
    MahUI::ResetMahjongConfig();
    ASSERT_TRUE(MahUI::LoadMahjongConfig());
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
  }

  void TearDown() override {
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    MahUI::ResetMahjongConfig();
    engine::Files::instance().removeSearchPath(kGenerated);
    engine::Files::instance().removeSearchPath(kAssets);
  }

  // The middle of a widget as drawn, with every scale above it.
  static Point Middle(const GUI* widget) {
    Rect drawn;
    widget->GetWorldRectInScale(drawn);
    return {(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
  }

  static constexpr const char* kAssets = ASSETS_SOURCE_DIR;
  static constexpr const char* kGenerated = ASSETS_BUILD_DIR;
};
