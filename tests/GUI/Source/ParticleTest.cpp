/*
 * Drives uiParticle through its two ways of getting a node, a built-in style or a particle file,
 * and checks the engine's ParticleSystem behind it. The fixture owns the widgets while the engine
 * owns their nodes, so a widget can outlive its node and be given a new one. FromStyle refuses a
 * widget that has a live node, whereas FromFile replaces a particle system already there. The
 * later cases step frames to watch the system fill, stop and start afresh.
 */
#include "GUI/Source/uiParticle.h"

#include "WidgetFiles.h"
#include "WidgetFixture.h"

#include "platform/engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ParticleTest : public WidgetTest {
 protected:
  void TearDown() override {
    // Widgets leave the tree before the vector deletes them, and both happen before the base
    // TearDown. Left to the fixture's destructor, they would be deleted only after the base had
    // finished.
    for (auto& widget : widgets) widget->RemoveSelf(FALSE);
    widgets.clear();
    WidgetTest::TearDown();
  }
  // The particle node does not delete its widget: the case owns it.
  uiParticle* MakeParticle() { return widgets.emplace_back(std::make_unique<uiParticle>()).get(); }
  static engine::ParticleSystem* System(GUI* widget) {
    // Gives null for a missing node as well as for a node of another kind, so cases assert on it
    // before using the result.
    return dynamic_cast<engine::ParticleSystem*>(widget->GetNode());
  }
  WidgetFiles files;
  std::vector<std::unique_ptr<uiParticle>> widgets;
};

TEST_F(ParticleTest, EveryPresetWithItsDefaultOrAGivenCount) {
  for (int style = uiParticle::STYLE_FIRE; style <= uiParticle::STYLE_RAIN; ++style) {
    SCOPED_TRACE(style);
    // The style number is cast straight to the engine's preset, so both enums must keep the same
    // values in the same order.
    const auto preset = static_cast<engine::ParticleSystem::Preset>(style);
    const unsigned total = engine::ParticleSystem::presetDescription(preset).totalParticles;
    uiParticle* byDefault = MakeParticle();
    // A count of 0 means the preset's own total; the 7 passed further down overrides it.
    ASSERT_TRUE(byDefault->FromStyle("p", "W.Spark", static_cast<uiParticle::StyleParticle>(style), 0));
    ASSERT_NE(System(byDefault), nullptr);
    EXPECT_EQ(System(byDefault)->getTotalParticles(), total);
    EXPECT_EQ(System(byDefault)->getDescription().additive,
              engine::ParticleSystem::presetDescription(preset).additive);
    EXPECT_EQ(System(byDefault)->getTexture(), CResMgr::instance()->getTexture("W.Spark"));
    EXPECT_EQ(byDefault->GetAtr()->GetResName(), "W.Spark");
    EXPECT_STREQ(byDefault->GetCaption(), "p");
    // The node's user data leads back to the widget, while the widget has no owner yet.
    EXPECT_EQ(System(byDefault)->getUserData(), byDefault);
    EXPECT_EQ(byDefault->GetOwner(), nullptr);
    uiParticle* counted = MakeParticle();
    ASSERT_TRUE(counted->FromStyle("p", "W.Spark", static_cast<uiParticle::StyleParticle>(style), 7));
    EXPECT_EQ(System(counted)->getTotalParticles(), 7u);
  }
  EXPECT_STREQ(widgets.front()->GetRuntimeClassInfo()->GetClassName(), "uiParticle");
}

TEST_F(ParticleTest, RefusedCreations) {
  uiParticle* widget = MakeParticle();
  EXPECT_FALSE(widget->FromStyle("p", "W.NoSuchTexture", uiParticle::STYLE_SNOW, 0));
  EXPECT_FALSE(widget->FromFile("p", "W.NoSuchTexture", "spark.plist"));
  EXPECT_FALSE(widget->FromStyle("p", nullptr, uiParticle::STYLE_SNOW, 0));
  // Numbers outside the enum, above it and below it, must be refused before they can select a
  // preset.
  EXPECT_FALSE(widget->FromStyle("p", "W.Spark", static_cast<uiParticle::StyleParticle>(11), 0));
  EXPECT_FALSE(widget->FromStyle("p", "W.Spark", static_cast<uiParticle::StyleParticle>(-1), 0));
  // The refusals above must leave no trace: neither a node nor a resource name.
  EXPECT_EQ(widget->GetNode(), nullptr);
  EXPECT_EQ(widget->GetAtr()->GetResName(), "");
  ASSERT_TRUE(widget->FromStyle("snow", "W.Spark", uiParticle::STYLE_SNOW, 0));
  engine::Node* first = widget->GetNode();
  // A second FromStyle fails while the first node lives, and that node stays in place.
  EXPECT_FALSE(widget->FromStyle("again", "W.Spark", uiParticle::STYLE_RAIN, 0));
  EXPECT_EQ(widget->GetNode(), first);
  // A node of another kind is kept; that node owns its widget.
  auto* sprite = new uiParticle();
  ASSERT_TRUE(sprite->GUI::Create("sprite", 10, 10, nullptr, nullptr));
  root->AppendChild(sprite, 0, 0);
  engine::Node* kept = sprite->GetNode();
  EXPECT_FALSE(sprite->FromFile("p", "W.Spark", "spark.plist"));
  EXPECT_EQ(sprite->GetNode(), kept);
  // On a node that is no particle system, stopping and resetting must pass without effect and
  // IsFull must answer FALSE.
  sprite->StopSystem();
  sprite->ResetSystem();
  EXPECT_FALSE(sprite->IsFull());
}

TEST_F(ParticleTest, FileSystemsAreReplacedAndUnreadableFilesGiveEmptySystems) {
  uiParticle* widget = MakeParticle();
  ASSERT_TRUE(widget->FromFile("sparks", "W.Spark", "spark.plist"));
  // FromFile is given no count, so the 30 comes from the particle file itself.
  EXPECT_EQ(System(widget)->getTotalParticles(), 30u);
  EXPECT_EQ(System(widget)->getTexture(), CResMgr::instance()->getTexture("W.Spark"));
  root->AppendChild(widget, 100, 100);
  const UINT oldHandle = widget->GetHandle();
  // The second file replaces the system and the whole record.
  ASSERT_TRUE(widget->FromFile("none", "W.Spark", "no_such_file.plist"));
  // An unreadable file is no failure for the caller: FromFile still answers TRUE, but its system
  // has room for 0 particles.
  EXPECT_EQ(System(widget)->getTotalParticles(), 0u);
  EXPECT_STREQ(widget->GetCaption(), "none");
  // Replacing the system also takes the widget out of its parent and gives it a new handle.
  // Callers must append it again and drop a stored handle, which now finds nothing.
  EXPECT_EQ(widget->GetParent(), nullptr);
  EXPECT_EQ(root->GetChildTotal(), 0);
  EXPECT_NE(widget->GetHandle(), oldHandle);
  EXPECT_EQ(GUI::FromHandle(widget->GetHandle()), widget);
  EXPECT_EQ(GUI::FromHandle(oldHandle), nullptr);
  root->AppendChild(widget, 0, 0);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(System(widget)->getParticleCount(), 0u);
  EXPECT_TRUE(widget->IsFull());  // a system of no particles is always full
}

TEST_F(ParticleTest, FullStopAndReset) {
  uiParticle* widget = MakeParticle();
  ASSERT_TRUE(widget->FromStyle("snow", "W.Spark", uiParticle::STYLE_SNOW, 50));
  root->AppendChild(widget, 480, 0);
  EXPECT_FALSE(widget->IsFull());
  // The bound of 600 frames keeps the loop from hanging if the system never fills; the expectation
  // after it then fails instead.
  for (int i = 0; i < 600 && !widget->IsFull(); ++i) frame();
  EXPECT_TRUE(widget->IsFull());
  EXPECT_EQ(System(widget)->getParticleCount(), 50u);
  widget->StopSystem();
  EXPECT_FALSE(System(widget)->isActive());
  widget->ResetSystem();
  EXPECT_TRUE(System(widget)->isActive());
  // Reset drops the 50 living particles as well as switching emission back on, so the system has
  // to fill again from 0.
  EXPECT_EQ(System(widget)->getParticleCount(), 0u);
  EXPECT_FALSE(widget->IsFull());
}

TEST_F(ParticleTest, TheWidgetOutlivesItsNode) {
  uiParticle* widget = MakeParticle();
  ASSERT_TRUE(widget->FromStyle("fire", "W.Spark", uiParticle::STYLE_FIRE, 0));
  // Attached nowhere, the node dies when the release pool drains; the
  // widget stays, without node.
  engine::ReleasePool::instance().drain();
  EXPECT_EQ(widget->GetNode(), nullptr);
  widget->StopSystem();
  EXPECT_FALSE(widget->IsFull());
  // With the old node gone, FromStyle succeeds on the same widget, where a live node would have
  // made it refuse.
  EXPECT_TRUE(widget->FromStyle("again", "W.Spark", uiParticle::STYLE_RAIN, 0));
}

}  // namespace
