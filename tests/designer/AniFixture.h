#pragma once
// The animation board suites' test bed: the table widgets' fixture (fake
// tick clock, scene, command owner) with the animation fixtures' screen
// built under a parent ("AniLayout.xml", "KW_ANI") and their animations
// registered (301: every property over one second; 302: half a second of
// fading in).
//
//   class LineTest : public AniFixture {};
//   TEST_F(LineTest, Records) { CBinder* mover = Binder("KW_MOVER"); ... }

#include "config/CBinder.h"
#include "config/CCfgUI.h"
#include "config/ConfigRegistrar.h"
#include "config/GUIConfig.h"

#include "GUI/Source/GUIAnimation.h"

#include "tests/designer/FixtureAnimations.h"
#include "tests/table/widgets/TableWidgetTest.h"

#include <memory>
#include <string>

class AniFixture : public TableWidgetTest {
 protected:
  static constexpr const char* kAniFixtures = DESIGNER_FIXTURES "anim/";

  void SetUp() override {
    TableWidgetTest::SetUp();
    if (ShippedFonts()) engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    RegisterConfigTypes();
    engine::Files::instance().addSearchPathInFront(kAniFixtures);
    LoadFixtureAnimations(std::string(kAniFixtures) + "GUIAnimation.xml");
    parent = MakeWidget("parent", 960, 640);
    top->AppendChild(parent, 0, 0);
    ui = std::make_unique<CCfgUI>();
    ASSERT_TRUE(ui->CreateCfgUI("AniLayout.xml", "KW_ANI", parent));
  }
  void TearDown() override {
    ui.reset();
    TableWidgetTest::TearDown();
    GUIConfigRemoveCache();
    engine::Files::instance().removeSearchPath(kAniFixtures);
    if (ShippedFonts()) engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
  }
  // A suite that takes pictures draws with the shipped fonts, whose glyphs
  // cover the board's words.
  virtual bool ShippedFonts() const { return false; }

  CBinder* Binder(const std::string& key) const { return ui->FindBinder(key); }
  static GUIAnimation* Animation(UINT id) { return GUIAnimation::GetAnimationByID(id); }

  GUI* parent = nullptr;
  std::unique_ptr<CCfgUI> ui;
};
