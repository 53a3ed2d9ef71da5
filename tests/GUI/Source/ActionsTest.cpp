/*
 * Checks the GUI actions by driving them by hand: an action is started on a node, given a zero
 * step and then the seconds wanted, and the node's opacity, size, scale, rotation, colour or
 * position is read back. No scheduler takes part, so the expected values are exact. The fade tests
 * share a three-level widget family to see how deep an action reaches. Copies and reverses are run
 * as well as inspected, since a lost duration or children flag shows up when they run.
 */
#include "GUI/Source/EaseInstant.h"
#include "GUI/Source/FadeInWithChildren.h"
#include "GUI/Source/FadeOutWithChildren.h"
#include "GUI/Source/FadeToWithChildren.h"
#include "GUI/Source/OpacityInstant.h"
#include "GUI/Source/PlaySoundInstant.h"
#include "GUI/Source/RotateInstant.h"
#include "GUI/Source/ScaleInstant.h"
#include "GUI/Source/SizeToAction.h"
#include "GUI/Source/TintInstant.h"

#include "CommandLog.h"
#include "WidgetFixture.h"

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/actions/MoveTo.h"

#include <gtest/gtest.h>

namespace {

class ActionsTest : public WidgetTest {
 protected:
  // Starts the action on the node and steps it to the given seconds.
  static void RunTo(engine::Action* action, engine::Node* node, float seconds) {
    action->startWithTarget(node);
    // The zero step comes first on its own. With seconds 0 it is the whole run, which is how
    // instants are checked and how the start values of the fades are read.
    action->step(0);
    if (seconds > 0) action->step(seconds);
  }

  static BYTE Opacity(engine::Node* node) {
    // The node must be a ColorNode, as the widget nodes here are; a plain engine::Node has no
    // opacity to read.
    return dynamic_cast<engine::ColorNode*>(node)->getOpacity();
  }

  // A widget with a child and a grandchild, all attached under the root.
  void MakeFamily() {
    top = MakeWidget("top", 100, 100);
    child = MakeWidget("child", 50, 50);
    grandchild = MakeWidget("grandchild", 20, 20);
    root->AppendChild(top, 0, 0);
    top->AppendChild(child, 0, 0);
    child->AppendChild(grandchild, 0, 0);
  }

  GUI* top = nullptr;
  GUI* child = nullptr;
  GUI* grandchild = nullptr;
};

TEST_F(ActionsTest, SizeToResizesTheWidgetFromItsStartSize) {
  GUI* widget = MakeWidget("w", 100, 50);
  root->AppendChild(widget, 0, 0);
  // From 100 to 200 wide in one second: half way gives 150, while the height stays 50 because
  // start and target agree.
  auto* action = SizeToAction::create(1, {200, 50});
  RunTo(action, widget->GetNode(), 0.5f);
  EXPECT_EQ(widget->GetSize(), tagSize(150, 50));
  action->step(0.5f);
  EXPECT_EQ(widget->GetSize(), tagSize(200, 50));
  EXPECT_TRUE(action->isDone());

  // A copy run later starts from the size of that time.
  engine::Action* copy = action->clone();
  // The new start size tells a fresh start from a remembered one: from 100x100 towards 200x50,
  // half way is 150x75.
  widget->SetSize(100, 100);
  RunTo(copy, widget->GetNode(), 0.5f);
  EXPECT_EQ(widget->GetSize(), tagSize(150, 75));
  EXPECT_FLOAT_EQ(copy->getDuration(), 1);
  // A clone belongs to the caller and is released here, unlike the results of create().
  copy->release();
}

TEST_F(ActionsTest, FadeToWithChildrenReachesEveryDescendantOrOnlyTheTarget) {
  MakeFamily();
  top->SetAlpha(200, TRUE);
  auto* fade = FadeToWithChildren::create(1, 100, true);
  // A quarter of the way from 200 down to 100 is 175.
  RunTo(fade, top->GetNode(), 0.25f);
  EXPECT_EQ(Opacity(top->GetNode()), 175);
  EXPECT_EQ(Opacity(child->GetNode()), 175);
  EXPECT_EQ(Opacity(grandchild->GetNode()), 175);

  // The first fade left the family at 175, so all three go back to 200 before the fade that must
  // leave the child alone.
  top->SetAlpha(200, TRUE);
  auto* alone = FadeToWithChildren::create(1, 100, false);
  RunTo(alone, top->GetNode(), 0.25f);
  EXPECT_EQ(Opacity(top->GetNode()), 175);
  EXPECT_EQ(Opacity(child->GetNode()), 200);
}

TEST_F(ActionsTest, FadeToStartsFromZeroOnANodeWithoutOpacity) {
  auto* plain = new engine::Node();
  auto* fade = FadeToWithChildren::create(1, 100, false);
  RunTo(fade, plain, 0.5f);  // nothing to set, nothing breaks
  // The action still counts its time without an opacity to change: half of its one second has
  // passed.
  EXPECT_FALSE(fade->isDone());
  plain->release();
}

TEST_F(ActionsTest, FadeInAndOutValues) {
  GUI* widget = MakeWidget("w", 10, 10);
  root->AppendChild(widget, 0, 0);
  struct Case {
    bool in;
    float at;
    BYTE expected;
  };
  // The cases share one widget, so each fade must set its own start value whatever the case before
  // left behind. Half of 255 is 127.5, cut to 127 in both directions.
  for (const Case c : {Case{true, 0.5f, 127}, Case{true, 1, 255}, Case{true, 0, 0},
                       Case{false, 0.5f, 127}, Case{false, 1, 0}, Case{false, 0, 255}}) {
    engine::Action* fade = c.in ? static_cast<engine::Action*>(FadeInWithChildren::create(1, false))
                                : FadeOutWithChildren::create(1, false);
    RunTo(fade, widget->GetNode(), c.at);
    EXPECT_EQ(Opacity(widget->GetNode()), c.expected) << (c.in ? "in " : "out ") << c.at;
  }
}

TEST_F(ActionsTest, FadeCopiesAndReversesKeepDurationAndChildren) {
  MakeFamily();
  auto* in = FadeInWithChildren::create(2, true);
  engine::Action* copy = in->clone();
  EXPECT_FLOAT_EQ(copy->getDuration(), 2);
  // The grandchild is read because it changes only if the copy kept the children flag; one second
  // of two gives 127.
  RunTo(copy, top->GetNode(), 1);
  EXPECT_EQ(Opacity(grandchild->GetNode()), 127);
  EXPECT_FALSE(copy->isDone());
  copy->step(1);
  EXPECT_TRUE(copy->isDone());
  copy->release();

  engine::Action* out = in->reverse();
  // The later lines use the reversed action, so the test stops here if it has the wrong type.
  ASSERT_NE(dynamic_cast<FadeOutWithChildren*>(out), nullptr);
  EXPECT_FLOAT_EQ(out->getDuration(), 2);
  // The copy left the family at 255, so the zero below can only come from the reversed fade.
  RunTo(out, top->GetNode(), 2);
  EXPECT_EQ(Opacity(grandchild->GetNode()), 0);
  engine::Action* back = out->reverse();
  EXPECT_NE(dynamic_cast<FadeInWithChildren*>(back), nullptr);
  back->release();
  out->release();
}

TEST_F(ActionsTest, OpacityInstantReachesOneLevelOfChildren) {
  MakeFamily();
  RunTo(OpacityInstant::create(0, true), top->GetNode(), 0);
  EXPECT_EQ(Opacity(top->GetNode()), 0);
  EXPECT_EQ(Opacity(child->GetNode()), 0);
  EXPECT_EQ(Opacity(grandchild->GetNode()), 255);

  // The child keeps the 0 of the first action, which shows that 9 went to the target alone.
  RunTo(OpacityInstant::create(9, false), top->GetNode(), 0);
  EXPECT_EQ(Opacity(top->GetNode()), 9);
  EXPECT_EQ(Opacity(child->GetNode()), 0);
}

TEST_F(ActionsTest, InstantScaleRotationAndTint) {
  GUI* widget = MakeWidget("w", 10, 10);
  root->AppendChild(widget, 0, 0);
  engine::Node* node = widget->GetNode();
  RunTo(ScaleInstant::create(2, 3), node, 0);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3);
  RunTo(RotateInstant::create(30, 45), node, 0);
  EXPECT_FLOAT_EQ(node->getRotationX(), 30);
  EXPECT_FLOAT_EQ(node->getRotationY(), 45);
  // The clone is run in place of the original, so the three colour parts must survive copying.
  engine::Action* tint = TintInstant::create(10, 20, 30)->clone();
  RunTo(tint, node, 0);
  const engine::Color3B colour = dynamic_cast<engine::ColorNode*>(node)->getColor();
  EXPECT_EQ(colour.r, 10);
  EXPECT_EQ(colour.g, 20);
  EXPECT_EQ(colour.b, 30);
  tint->release();
}

TEST_F(ActionsTest, PlaySoundGoesThroughTheWidgetOnly) {
  EventLog log;
  auto* widget = MakeWidget<LoggingWidget>("w", 10, 10);
  widget->log = &log;
  root->AppendChild(widget, 0, 0);
  engine::Action* sound = PlaySoundInstant::create("sounds.click")->clone();
  RunTo(sound, widget->GetNode(), 0);
  EXPECT_EQ(log, (EventLog{"w effect sounds.click"}));

  auto* plain = new engine::Node();
  // The same action is started again on another target; the log keeps its single entry.
  RunTo(sound, plain, 0);  // no widget: nothing
  EXPECT_EQ(log.size(), 1u);
  plain->release();
  sound->release();
}

TEST_F(ActionsTest, EaseInstantShowsTheEndValueFromTheFirstStep) {
  GUI* widget = MakeWidget("w", 10, 10);
  root->AppendChild(widget, 0, 0);
  engine::Node* node = widget->GetNode();
  node->setPosition({0, 0});
  auto* ease = EaseInstant::create(engine::MoveTo::create(1, {100, 40}));
  ASSERT_NE(ease, nullptr);
  // The zero step alone puts the node at the end of the move, yet the action keeps its one-second
  // duration and is not done.
  RunTo(ease, node, 0);
  EXPECT_FLOAT_EQ(node->getPosition().x, 100);
  EXPECT_FLOAT_EQ(node->getPosition().y, 40);
  EXPECT_FALSE(ease->isDone());
  EXPECT_FLOAT_EQ(ease->getDuration(), 1);

  // Without an inner action there is nothing to wrap, and create() gives null.
  EXPECT_EQ(EaseInstant::create(nullptr), nullptr);
  engine::Action* copy = ease->clone();
  EXPECT_NE(dynamic_cast<EaseInstant*>(copy), nullptr);
  copy->release();
}

}  // namespace
