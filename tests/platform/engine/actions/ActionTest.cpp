/*
 * Checks engine actions, first stepped by hand on a lone node, then driven by the action manager
 * through frames of a running scene. The hand-stepped tests clone a prototype, start the clone on
 * a Target, feed it step() calls and compare the node with values worked out from Target's fixed
 * start state. The test holds a reference to such a clone and releases it at the end, while the
 * prototypes from create() are not released here. The manager tests call runAction instead and let
 * frame(dt) pass the time. The last case looks at cascading opacity and colour without any action.
 */
#include "platform/engine/core/ActionManager.h"
#include "platform/engine/actions/BezierTo.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/JumpTo.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Place.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/RotateBy.h"
#include "platform/engine/actions/RotateTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/actions/TintTo.h"
#include "platform/engine/actions/Wait.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using engine::Action;
using engine::ColorNode;
using engine::Vec2;

// One step of this size passes the end of any finite action. Multiplying it, as in 90 degrees per
// second times this, overflows to infinity, so tests using it also look for finite results.
constexpr float kLargest = std::numeric_limits<float>::max();

// What a test reads off its node after a step.
struct Snapshot {
  float x, y, scaleX, scaleY, rotation;
  int opacity, red;
  bool visible;
};

// Green and blue are left out, so a comparison of two snapshots sees only the red channel of a
// tint.
Snapshot snap(const ColorNode& n) {
  return {n.getPosition().x, n.getPosition().y, n.getScaleX(), n.getScaleY(), n.getRotation(),
          n.getOpacity(), n.getColor().r, n.isVisible()};
}

// The floats get a tolerance because many small steps add up rounding errors that a single step
// does not have. Opacity, red and visibility must match exactly.
void expectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.scaleX, b.scaleX, 1e-4);
  EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4);
  EXPECT_NEAR(a.rotation, b.rotation, 1e-3);
  EXPECT_EQ(a.opacity, b.opacity);
  EXPECT_EQ(a.red, b.red);
  EXPECT_EQ(a.visible, b.visible);
}

bool finite(const Snapshot& s) {
  return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.scaleX) &&
         std::isfinite(s.scaleY) && std::isfinite(s.rotation);
}

// A node at (10, 20), scale 1, rotation 0, opacity 200, colour (100, 100, 100).
class Target : public ColorNode {
 public:
  Target() {
    // The expected numbers in the tests below count from these values, so changing one breaks
    // them: a move by 100 is expected to end at x 110.
    setPosition({10, 20});
    setOpacity(200);
    setColor({100, 100, 100});
  }
};

class ActionTest : public EngineTest {
 protected:
  // Starts a fresh copy of the action on the node.
  static Action* start(const Action& action, ColorNode& node) {
    // The caller owns the reference clone() returns and must release() it. The prototype itself is
    // not started here, so one prototype can serve several runs.
    Action* copy = action.clone();
    copy->startWithTarget(&node);
    return copy;
  }
};

// Each action is stepped to 0, 0.5 and 1 second and checked at each point. The checks may compare
// t with == because they are handed exactly those three values.
TEST_F(ActionTest, StartMiddleAndEndValues) {
  struct Case {
    const char* what;
    Action* action;  // one second long
    std::function<void(const Target&, float)> check;
  };
  // FadeIn and FadeOut ignore the node's opacity of 200: they begin at 0 and at 255, and halfway
  // 127.5 is expected as 127. FadeTo does start from 200, so its middle towards 100 is 150.
  const Case cases[] = {
      {"move to", engine::MoveTo::create(1, {110, 120}),
       [](const Target& n, float t) {
         EXPECT_FLOAT_EQ(n.getPosition().x, 10 + 100 * t);
         EXPECT_FLOAT_EQ(n.getPosition().y, 20 + 100 * t);
       }},
      {"move by", engine::MoveBy::create(1, {-10, 40}),
       [](const Target& n, float t) {
         EXPECT_FLOAT_EQ(n.getPosition().x, 10 - 10 * t);
         EXPECT_FLOAT_EQ(n.getPosition().y, 20 + 40 * t);
       }},
      {"jump to, one hop of 50", engine::JumpTo::create(1, {110, 20}, 50, 1),
       [](const Target& n, float t) {
         EXPECT_FLOAT_EQ(n.getPosition().x, 10 + 100 * t);
         // The top of the single hop lies halfway, at 20 + 50 = 70. Both ends are at y 20.
         EXPECT_FLOAT_EQ(n.getPosition().y, t == 0.5f ? 70 : 20);
       }},
      {"bezier to", engine::BezierTo::create(1, {10, 120}, {110, 120}, {110, 20}),
       [](const Target& n, float t) {
         // The curve runs from the node's (10, 20) through the two control points to (110, 20). At
         // 0.5 the weights are 1, 3, 3, 1 over 8: x = (10 + 30 + 330 + 110) / 8 = 60 and y = (20 +
         // 360 + 360 + 20) / 8 = 95.
         EXPECT_FLOAT_EQ(n.getPosition().x, t == 0 ? 10 : t == 1 ? 110 : 60);
         EXPECT_FLOAT_EQ(n.getPosition().y, t == 0.5f ? 95 : 20);
       }},
      {"scale to", engine::ScaleTo::create(1, 3, 0),
       [](const Target& n, float t) {
         EXPECT_FLOAT_EQ(n.getScaleX(), 1 + 2 * t);
         EXPECT_FLOAT_EQ(n.getScaleY(), 1 - t);
       }},
      {"rotate by", engine::RotateBy::create(1, 90),
       [](const Target& n, float t) { EXPECT_FLOAT_EQ(n.getRotation(), 90 * t); }},
      {"fade to", engine::FadeTo::create(1, 100),
       [](const Target& n, float t) { EXPECT_EQ(n.getOpacity(), t == 0 ? 200 : t == 1 ? 100 : 150); }},
      {"fade in", engine::FadeIn::create(1),
       [](const Target& n, float t) { EXPECT_EQ(n.getOpacity(), t == 0 ? 0 : t == 1 ? 255 : 127); }},
      {"fade out", engine::FadeOut::create(1),
       [](const Target& n, float t) { EXPECT_EQ(n.getOpacity(), t == 0 ? 255 : t == 1 ? 0 : 127); }},
      {"tint to", engine::TintTo::create(1, {200, 0, 100}),
       [](const Target& n, float t) {
         EXPECT_EQ(n.getColor().r, t == 0 ? 100 : t == 1 ? 200 : 150);
         EXPECT_EQ(n.getColor().g, t == 0 ? 100 : t == 1 ? 0 : 50);
         // The target blue equals the start value, so this channel must not move at all.
         EXPECT_EQ(n.getColor().b, 100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target node;
    Action* action = start(*c.action, node);
    // A step of zero applies the start state without passing time; this is where FadeIn sets 0 and
    // FadeOut 255.
    action->step(0);
    c.check(node, 0);
    action->step(0.5f);
    c.check(node, 0.5f);
    EXPECT_FALSE(action->isDone());
    // 0.5 + 0.5 is exact in float, so this step lands on the duration itself and the action must
    // count as done there, not only beyond it.
    action->step(0.5f);
    c.check(node, 1);
    EXPECT_TRUE(action->isDone());
    action->release();
  }
}

TEST_F(ActionTest, RotateToTurnsTheShorterWay) {
  struct Case {
    float from, to, middle;
  };
  // The turn is at most 180 degrees and the angle is not wrapped on the way. From 350 to 10 is
  // +20, so the middle is 360, not 0; from 10 to 350 is -20, middle 0; from 0 to 270 is -90,
  // middle -45.
  for (const Case& c : {Case{350, 10, 360}, Case{10, 350, 0}, Case{0, 90, 45}, Case{0, 270, -45}}) {
    Target node;
    node.setRotation(c.from);
    Action* action = start(*engine::RotateTo::create(1, c.to), node);
    action->step(0.5f);
    EXPECT_FLOAT_EQ(node.getRotation(), c.middle) << c.from << " -> " << c.to;
    action->release();
  }
}

TEST_F(ActionTest, InstantActions) {
  Target node;
  int calls = 0;
  engine::Node* seen = nullptr;
  void* data = nullptr;
  int value = 0;
  Action* actions[] = {
      engine::Hide::create(), engine::Place::create({1, 2}),
      engine::CallFunc::create([&] { ++calls; }),
      engine::CallFunc::createWithNode([&](engine::Node* n) { seen = n; }),
      engine::CallFunc::createWithNodeAndData([&](engine::Node*, void* d) { data = d; }, &value),
  };
  for (Action* a : actions) {
    Action* run = start(*a, node);
    // Starting alone does not finish an instant action; even without a duration it needs one step.
    EXPECT_FALSE(run->isDone());
    run->step(0);
    run->step(0);  // once per start
    EXPECT_TRUE(run->isDone());
    run->release();
  }
  EXPECT_FALSE(node.isVisible());
  EXPECT_EQ(node.getPosition(), Vec2(1, 2));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, &node);
  EXPECT_EQ(data, &value);
  // Show runs apart from the others because it would undo the Hide that the loop has just checked.
  Action* show = start(*engine::Show::create(), node);
  show->step(0);
  EXPECT_TRUE(node.isVisible());
  show->release();
}

TEST_F(ActionTest, SequenceRunsItsActionsInTurn) {
  Target node;
  std::string log;
  auto* sequence = engine::Sequence::create(
      {engine::MoveBy::create(1, {100, 0}), engine::CallFunc::create([&] { log += "a"; }),
       nullptr, engine::Wait::create(0.5f), engine::MoveBy::create(0.5f, {0, 10}),
       engine::CallFunc::create([&] { log += "b"; })});
  // 1 + 0.5 + 0.5: the calls take no time, and the null entry is skipped rather than ending the
  // list.
  EXPECT_FLOAT_EQ(sequence->getDuration(), 2);
  Action* run = start(*sequence, node);
  run->step(0.5f);
  EXPECT_FLOAT_EQ(node.getPosition().x, 60);
  EXPECT_EQ(log, "");
  run->step(0.6f);  // crosses the end of the first move and the call
  EXPECT_FLOAT_EQ(node.getPosition().x, 110);
  EXPECT_EQ(log, "a");
  // The time is now 0.5 + 0.6 + 0.65 = 1.75. The second move began at 1.5 and lasts 0.5, so it is
  // halfway: 20 + 5 = 25.
  run->step(0.65f);
  EXPECT_FLOAT_EQ(node.getPosition().y, 25);
  run->step(0.25f);
  EXPECT_FLOAT_EQ(node.getPosition().y, 30);
  EXPECT_EQ(log, "ab");
  EXPECT_TRUE(run->isDone());
  run->release();
}

TEST_F(ActionTest, SpawnRunsSideBySideAndLastsTheLongest) {
  Target node;
  auto* spawn = engine::Spawn::create(
      {engine::MoveBy::create(1, {100, 0}), engine::ScaleTo::create(0.5f, 2, 2)});
  // The longer of 1 and 0.5, not their sum.
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
  Action* run = start(*spawn, node);
  run->step(0.25f);
  EXPECT_FLOAT_EQ(node.getPosition().x, 35);
  // A quarter second is half of the scale's own 0.5 s, so it stands midway between 1 and 2, while
  // the move is only a quarter through.
  EXPECT_FLOAT_EQ(node.getScaleX(), 1.5f);
  run->step(0.5f);
  EXPECT_FLOAT_EQ(node.getScaleX(), 2);
  node.setScale(5);  // the ended scale no longer writes
  run->step(0.25f);
  EXPECT_FLOAT_EQ(node.getPosition().x, 110);
  EXPECT_FLOAT_EQ(node.getScaleX(), 5);
  run->release();
}

TEST_F(ActionTest, RepeatRestartsItsActionEachCycle) {
  Target node;
  int calls = 0;
  auto* once = engine::Sequence::create(
      {engine::MoveBy::create(1, {10, 0}), engine::CallFunc::create([&] { ++calls; })});
  auto* repeat = engine::Repeat::create(once, 3);
  EXPECT_FLOAT_EQ(repeat->getDuration(), 3);
  Action* run = start(*repeat, node);
  // The first cycle ends at x 20 with its call, and the remaining half second takes the second one
  // to 25. Each cycle moves on from where the node stands.
  run->step(1.5f);
  EXPECT_FLOAT_EQ(node.getPosition().x, 25);
  EXPECT_EQ(calls, 1);
  // This step crosses the ends of the second and the third cycle, and both calls must be made.
  run->step(1.5f);
  EXPECT_FLOAT_EQ(node.getPosition().x, 40);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(run->isDone());
  run->release();
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTime) {
  Target node;
  Action* run = start(*engine::RepeatForever::create(engine::RotateBy::create(1, 90)), node);
  run->step(0.5f);
  // Half of this step finishes the first turn and the other half must go into the next: 90 + 45 =
  // 135.
  run->step(1);
  EXPECT_FLOAT_EQ(node.getRotation(), 135);
  EXPECT_FALSE(run->isDone());
  // Some 3.4e38 cycles cannot be played one by one, so the step has to return without doing that.
  // Only a finite angle is asked for, not a particular one.
  run->step(kLargest);
  EXPECT_TRUE(std::isfinite(node.getRotation()));
  run->release();
}

TEST_F(ActionTest, ZeroLengthActionsEndAtTheirFirstStep) {
  Target node;
  int calls = 0;
  Action* move = start(*engine::MoveTo::create(0, {5, 5}), node);
  EXPECT_FALSE(move->isDone());
  move->step(0);
  EXPECT_TRUE(move->isDone());
  EXPECT_EQ(node.getPosition(), Vec2(5, 5));
  move->release();

  // Repeating zero times must not touch the node, even though the inner sequence has a length and
  // a call of its own.
  Action* none = start(*engine::Repeat::create(
      engine::Sequence::create({engine::MoveBy::create(1, {100, 0}),
                                engine::CallFunc::create([&] { ++calls; })}), 0), node);
  none->step(0);
  EXPECT_TRUE(none->isDone());
  EXPECT_EQ(node.getPosition(), Vec2(5, 5));
  EXPECT_EQ(calls, 0);
  none->release();
}

// One step of the largest float ends each action as a run of small frames
// does: the same end values, every contained call as often.
TEST_F(ActionTest, TheLargestStepFinishesLikeAWholeRun) {
  int calls = 0;
  // Makes a new CallFunc for each place in the lists; they all count into the same variable, which
  // is reset before each run.
  auto call = [&] { return engine::CallFunc::create([&] { ++calls; }); };
  Action* cases[] = {
      engine::MoveTo::create(0.5f, {200, 0}),
      engine::Sequence::create({engine::MoveBy::create(0.2f, {50, 0}), call(),
                                engine::FadeTo::create(0.3f, 10), call(), engine::Hide::create()}),
      engine::Repeat::create(engine::Sequence::create({engine::RotateBy::create(0.1f, 30), call()}), 4),
      engine::Spawn::create({engine::ScaleTo::create(0.3f, 2, 3), engine::TintTo::create(0.7f, {0, 0, 0}),
                             engine::Sequence::create({engine::Wait::create(0.4f), call()})}),
      engine::Ease::create(engine::MoveBy::create(0.4f, {0, 100}), engine::Ease::Curve::ElasticOut, 0),
      engine::Ease::create(engine::JumpTo::create(0.4f, {30, 30}, 20, 3), engine::Ease::Curve::BackInOut),
      engine::Ease::create(engine::BezierTo::create(0.25f, {0, 50}, {50, 50}, {9, 9}),
                           engine::Ease::Curve::BounceOut),
  };
  // Two equal nodes play the same action, one in frames of a sixtieth of a second and one in a
  // single step. The eased cases use curves that overshoot or bounce, so a wrong last value would
  // show.
  for (Action* action : cases) {
    Target slow, fast;
    calls = 0;
    Action* byFrames = start(*action, slow);
    while (!byFrames->isDone()) byFrames->step(1.0f / 60);
    const int framesCalls = calls;
    calls = 0;
    Action* atOnce = start(*action, fast);
    atOnce->step(kLargest);
    EXPECT_TRUE(atOnce->isDone());
    EXPECT_EQ(calls, framesCalls);
    EXPECT_TRUE(finite(snap(fast)));
    expectSame(snap(fast), snap(slow));
    byFrames->release();
    atOnce->release();
  }
}

TEST_F(ActionTest, StepZeroAfterTheStartAppliesTheStartValues) {
  Target node;
  // FadeIn is the first child here, so the sequence must pass the zero step on to it: opacity
  // drops from 200 to 0 before any time has gone by.
  Action* fade = start(*engine::Sequence::create({engine::FadeIn::create(1), engine::MoveBy::create(1, {1, 0})}), node);
  fade->step(0);
  EXPECT_EQ(node.getOpacity(), 0);
  fade->release();
}

TEST_F(ActionTest, CopiesAreIndependentAndKeepTheParameters) {
  Target a, b;
  auto* original = engine::Ease::create(engine::MoveBy::create(2, {100, 0}),
                                        engine::Ease::Curve::PowerIn, 2);
  Action* first = start(*original, a);
  first->step(1);
  // The clone is taken one second into the first run but begins at zero when started. Its own
  // second is half of 2 s, which power in with rate 2 turns into 0.25, hence 25 of the 100.
  // Stepping it must leave node a where it was.
  Action* copy = first->clone();
  copy->startWithTarget(&b);
  EXPECT_FLOAT_EQ(copy->getDuration(), 2);
  copy->step(1);
  EXPECT_FLOAT_EQ(b.getPosition().x, 10 + 25);
  EXPECT_FLOAT_EQ(a.getPosition().x, 10 + 25);
  first->release();
  copy->release();
}

TEST_F(ActionTest, ReversesUndoOrAreAbsent) {
  Target node;
  auto* there = engine::Sequence::create(
      {engine::MoveBy::create(1, {100, 0}), engine::RotateBy::create(1, 45), engine::Hide::create()});
  Action* go = start(*there, node);
  go->step(kLargest);
  // Like clone(), reverse() returns a reference that the caller releases. It is taken from the
  // prototype, not from the copy that ran.
  Action* back = there->reverse();
  back->startWithTarget(&node);
  back->step(kLargest);
  EXPECT_FLOAT_EQ(node.getPosition().x, 10);
  EXPECT_FLOAT_EQ(node.getRotation(), 0);
  EXPECT_TRUE(node.isVisible());
  go->release();
  back->release();

  // MoveTo knows only its goal, so there is nothing to return to and the result is null. One such
  // child makes a whole sequence irreversible, as ScaleTo does next.
  EXPECT_EQ(engine::MoveTo::create(1, {0, 0})->reverse(), nullptr);
  EXPECT_EQ(engine::Sequence::create({engine::MoveBy::create(1, {1, 1}), engine::ScaleTo::create(1, 2, 2)})->reverse(),
            nullptr);
  // Reversing an ease changes both layers: the curve goes from in to out, and the inner FadeIn
  // becomes a FadeOut.
  auto* easeIn = engine::Ease::create(engine::FadeIn::create(1), engine::Ease::Curve::BounceIn);
  auto* reversed = static_cast<engine::Ease*>(easeIn->reverse());
  EXPECT_EQ(reversed->getCurve(), engine::Ease::Curve::BounceOut);
  EXPECT_NE(dynamic_cast<engine::FadeOut*>(reversed->getInner()), nullptr);
  reversed->release();
}

TEST_F(ActionTest, ElapsedCountsTheWholeSequence) {
  Target node;
  Action* run = start(*engine::Sequence::create({engine::Wait::create(1), engine::MoveBy::create(1, {1, 0})}), node);
  run->step(0.25f);
  run->step(1);
  // The time counts from the start of the sequence, not of the current child, which is only 0.25 s
  // into its move.
  EXPECT_FLOAT_EQ(static_cast<engine::IntervalAction*>(run)->getElapsed(), 1.25f);
  run->release();
}

// The manager: running actions on nodes of the running scene.
class ActionManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = engine::create<engine::Scene>();
    director().runWithScene(scene);
    frame();
    node = new Target();
    scene->addChild(node);
    // The scene holds the node from here on, so the reference from new is given back. The pointer
    // is borrowed and stays valid while the scene keeps its child.
    node->release();
  }
  engine::ActionManager& manager() { return director().getActionManager(); }
  engine::Scene* scene = nullptr;
  Target* node = nullptr;
};

TEST_F(ActionManagerTest, PausedTargetsWaitAndResumeWhereTheyWere) {
  node->runAction(engine::MoveBy::create(1, {100, 0}));
  frame(0.25f);
  manager().pauseTarget(node);
  EXPECT_TRUE(manager().isTargetPaused(node));
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 35);
  manager().resumeTarget(node);
  // Paused time is not made up: two quarter seconds have counted out of three, so x is 10 + 50 =
  // 60, not 85.
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 60);
}

TEST_F(ActionManagerTest, DoneActionsAreDroppedAndTargetsReleased) {
  const unsigned before = node->referenceCount();
  engine::Action* move = node->runAction(engine::MoveBy::create(0.1f, {1, 0}));
  move->setTag(5);
  EXPECT_EQ(node->getActionByTag(5), move);
  // The running action keeps one reference on its target, so the node cannot vanish under it. It
  // must be given back once the action is dropped.
  EXPECT_EQ(node->referenceCount(), before + 1);
  frame(0.2f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // Looked up by tag, since the action behind move may be gone after the frame that finished it.
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  EXPECT_EQ(node->referenceCount(), before);
}

TEST_F(ActionManagerTest, AnActionMayStopEveryActionOfItsTarget) {
  int after = 0;
  node->runAction(engine::Sequence::create(
      {engine::CallFunc::createWithNode([](engine::Node* n) { n->stopAllActions(); }),
       engine::CallFunc::create([&] { ++after; })}));
  node->runAction(engine::CallFunc::create([&] { ++after; }));
  // The call empties the target's action list while that list is being stepped. Neither the rest
  // of its own sequence nor the action added after it may run, in this frame or the next.
  frame();
  frame();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopActionByTagAndRemovalOfAWholeTarget) {
  node->runAction(engine::MoveBy::create(1, {100, 0}))->setTag(1);
  node->runAction(engine::RotateBy::create(1, 90))->setTag(2);
  node->stopActionByTag(1);
  frame(0.5f);
  // The move was stopped before its first frame, so x never left 10, while the rotation under the
  // other tag goes on to 45.
  EXPECT_FLOAT_EQ(node->getPosition().x, 10);
  EXPECT_FLOAT_EQ(node->getRotation(), 45);
  manager().removeAllActionsFromTarget(node);
  frame(0.5f);
  EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

TEST(ColorNodeTest, CascadeIsOffByDefaultAndMultipliesWhenOn) {
  ColorNode parent;
  auto* child = new ColorNode();
  parent.addChild(child);
  child->release();
  child->setOpacity(128);
  parent.setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  parent.setCascadeOpacityEnabled(true);
  // 128 * 128 / 255 is 64.25, shown as 64. The child's own opacity stays 128; only the displayed
  // value is scaled.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  parent.setCascadeColorEnabled(true);
  parent.setColor({255, 0, 128});
  child->setColor({128, 255, 255});
  // Each channel is multiplied and divided by 255: 255 * 128, 0 * 255 and 128 * 255 give 128, 0
  // and 128.
  EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(128, 0, 128));
  EXPECT_EQ(child->getColor(), engine::Color3B(128, 255, 255));
  parent.removeAllChildren();
}

}  // namespace
