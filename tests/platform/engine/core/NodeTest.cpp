/*
 * Checks the scene tree: coordinate conversion, bounding boxes, child order, drawing order, and
 * what entering, leaving and clean-up do to a node. Parents often live on the stack while children
 * come from the heap with one reference of their own, which is released once a parent holds them.
 * Tests with such parents empty them before they go out of scope. Tests about running nodes start
 * a scene through the director and run a frame before adding anything, because only a running
 * parent makes its children enter.
 */
#include "platform/engine/core/Action.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Touch.h"
#include "platform/engine/core/TransformStack.h"

#include "tests/platform/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The tolerance absorbs float rounding from sines and cosines, so a quarter turn need not give
// exact zeros.
void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// Records its life and its drawing into a shared log.
class Logged : public Node {
 public:
  // The log is held by reference and must outlive the node; the overrides write their line before
  // calling the base class, so a parent's line comes ahead of whatever the base call passes on to
  // children.
  Logged(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void onEnter() override {
    log_.push_back(name_ + ".enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_.push_back(name_ + ".finished");
    Node::onEnterTransitionDidFinish();
  }
  void onExit() override {
    log_.push_back(name_ + ".exit");
    Node::onExit();
  }
  void cleanup() override {
    log_.push_back(name_ + ".cleanup");
    Node::cleanup();
  }
  void draw() override { log_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class NodeTest : public EngineTest {
 protected:
  // Adds a new node to the parent; the parent owns it.
  static Node* child(Node* parent, int z = 0) {
    // The node starts with one reference and addChild takes a second. Releasing the first leaves
    // the parent as sole owner, so the returned pointer is good only while the parent keeps the
    // node.
    Node* node = new Node();
    parent->addChild(node, z);
    node->release();
    return node;
  }
};

// root: at (100, 50), scale 2; mid: at (10, 10) in root, turned 90 degrees
// clockwise; leaf: 20 x 10 anchored at its centre, at (5, 0) in mid.
TEST_F(NodeTest, ConversionsAcrossThreeLevels) {
  Node root;
  root.setPosition({100, 50});
  root.setScale(2);
  Node* mid = child(&root);
  mid->setPosition({10, 10});
  mid->setRotation(90);
  Node* leaf = child(mid);
  leaf->setContentSize({20, 10});
  leaf->setAnchorPoint({0.5f, 0.5f});
  leaf->setPosition({5, 0});

  // The leaf's corner lies at (5, 0) - (10, 5) = (-5, -5) in mid. The clockwise quarter turn maps
  // (x, y) to (y, -x), giving (-5, 5), and mid's position makes it (5, 15) in root. Doubling and
  // adding (100, 50) gives (110, 80).
  expectNear(leaf->convertToWorldSpace({0, 0}), {110, 80});
  // The AR variants measure from the anchor point instead of the corner. The anchor sits at (5, 0)
  // in mid, which becomes (10, 5) in root and (120, 60) in the world.
  expectNear(leaf->convertToWorldSpaceAR({0, 0}), {120, 60});
  expectNear(leaf->convertToNodeSpace({110, 80}), {0, 0});
  expectNear(leaf->convertToNodeSpaceAR({120, 60}), {0, 0});
  // Going up to the world and back down to the parent must equal the single step through the
  // leaf's own transform.
  expectNear(mid->convertToNodeSpace(leaf->convertToWorldSpace({3, 4})),
             leaf->getNodeToParentTransform().apply(Vec2(3, 4)));

  const engine::Touch touch(0, {}, {}, {110, 80}, {});
  expectNear(leaf->convertTouchToNodeSpace(touch), {0, 0});
  // Same world point as the corner, seen from the anchor at (10, 5), hence (-10, -5).
  expectNear(leaf->convertTouchToNodeSpaceAR(touch), {-10, -5});
  root.removeAllChildren();
}

// A world point asked before a change above or at the leaf, then after it:
// the answer follows the change, as the chain of parent transforms says.
TEST_F(NodeTest, AWorldPointFollowsEveryChangeOnItsPath) {
  struct Tree {
    Node other, root;
    Node* mid;
    Node* leaf;
  };
  struct Row {
    const char* change;
    // A plain function pointer suffices because the row lambdas capture nothing; they reach the
    // nodes through the tree argument.
    void (*apply)(Tree&);
  };
  const Row rows[] = {
      {"root moved", [](Tree& t) { t.root.setPosition({7, -3}); }},
      {"root scaled", [](Tree& t) { t.root.setScaleY(0.5f); }},
      {"mid turned", [](Tree& t) { t.mid->setRotation(30); }},
      {"mid skewed", [](Tree& t) { t.mid->setSkewX(10); }},
      {"mid resized around its anchor", [](Tree& t) { t.mid->setContentSize({40, 8}); }},
      {"mid anchored elsewhere", [](Tree& t) { t.mid->setAnchorPoint({1, 0}); }},
      {"leaf moved", [](Tree& t) { t.leaf->setPosition({-4, 9}); }},
      {"mid moved under another parent", [](Tree& t) {
         // Removal drops the parent's reference, so without this extra one mid and its leaf would
         // be destroyed before they reach the new parent.
         t.mid->retain();
         t.root.removeChild(t.mid, false);
         t.other.addChild(t.mid);
         t.mid->release();
       }},
      {"mid taken off the root", [](Tree& t) {
         // Here the extra reference is kept, since no parent takes mid over; the end of the loop
         // body releases it.
         t.mid->retain();
         t.root.removeChild(t.mid, false);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    Tree t;
    t.other.setPosition({-50, 200});
    t.other.setRotation(45);
    t.root.setPosition({100, 50});
    t.root.setScale(2);
    t.mid = child(&t.root);
    t.mid->setContentSize({20, 20});
    t.mid->setAnchorPoint({0.5f, 0.5f});
    t.mid->setPosition({10, 10});
    t.leaf = child(t.mid);
    t.leaf->setPosition({5, 0});
    // Asking before the change matters: an answer remembered here and not renewed would show up as
    // wrong below. Mid's corner lies at (0, 0) in root, so the point is (8, 4) there and (116, 58)
    // in the world.
    const Vec2 before = t.leaf->convertToWorldSpace({3, 4});
    row.apply(t);
    engine::AffineTransform chain = t.leaf->getNodeToParentTransform();
    // Walks from the leaf to the top, putting the parent's transform outside what is gathered so
    // far, so the leaf's own transform is applied first.
    for (const Node* p = t.leaf->getParent(); p; p = p->getParent()) chain = p->getNodeToParentTransform().compose(chain);
    const Vec2 after = t.leaf->convertToWorldSpace({3, 4});
    expectNear(after, chain.apply(Vec2(3, 4)));
    // Makes sure the row really moves the point; otherwise a stale answer would pass the
    // comparison above.
    EXPECT_TRUE(after.x != before.x || after.y != before.y);
    expectNear(t.leaf->getNodeToWorldTransform().apply(Vec2(0, 0)), chain.apply(Vec2(0, 0)));
    // Only the row that leaves mid without a parent gets here with a reference still to give back.
    // The release destroys mid together with the leaf it holds.
    if (!t.mid->getParent()) t.mid->release();
    t.other.removeAllChildren();
    t.root.removeAllChildren();
  }
}

TEST_F(NodeTest, BoundingBoxOfTurnedScaledAndSkewedNodes) {
  // The expected box is the upright rectangle around the transformed corners, in the parent's
  // space. A 45 degree skew in x shifts the top and bottom edges by 20 in opposite directions, as
  // the tangent is 1, so the width grows from 100 to 140. Scaling is applied before turning: 200 x
  // 20 becomes 20 x 200.
  struct Case {
    const char* what;
    float rotation, scaleX, scaleY, skewX, skewY;
    Rect box;
  };
  // A 100 x 40 box anchored at its centre at the origin.
  const Case cases[] = {
      {"plain", 0, 1, 1, 0, 0, {-50, -20, 100, 40}},
      {"turned 90", 90, 1, 1, 0, 0, {-20, -50, 40, 100}},
      {"scaled 2 x 0.5 and turned 90", 90, 2, 0.5f, 0, 0, {-10, -100, 20, 200}},
      {"skewed 45 in x", 0, 1, 1, 45, 0, {-70, -20, 140, 40}},
      {"skewed 45 in y", 0, 1, 1, 0, 45, {-50, -70, 100, 140}},
      {"turned 180", 180, 1, 1, 0, 0, {-50, -20, 100, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node node;
    node.setContentSize({100, 40});
    node.setAnchorPoint({0.5f, 0.5f});
    node.setRotation(c.rotation);
    node.setScaleX(c.scaleX);
    node.setScaleY(c.scaleY);
    node.setSkewX(c.skewX);
    node.setSkewY(c.skewY);
    expectNear(node.getBoundingBox(), c.box);
  }
}

TEST_F(NodeTest, SeparateRotationsTurnEachAxis) {
  Node node;
  // The X rotation turns only the image of the x axis and the Y rotation only that of the y axis.
  // With both at 90 the node is turned clockwise as a whole; with one, it is sheared.
  node.setRotationX(90);
  expectNear(node.getNodeToParentTransform().apply(Vec2(1, 0)), {0, -1});
  expectNear(node.getNodeToParentTransform().apply(Vec2(0, 1)), {0, 1});
  node.setRotationY(90);
  expectNear(node.getNodeToParentTransform().apply(Vec2(0, 1)), {1, 0});
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
  Node parent;
  Node* a = child(&parent, 1);
  Node* b = child(&parent, 0);
  Node* c = child(&parent, 1);
  Node* d = child(&parent, -1);
  // The order is read after an explicit sort. With z values a 1, b 0, c 1 and d -1, the tie
  // between a and c is settled by who was added first.
  parent.sortAllChildren();
  EXPECT_EQ(parent.getChildren(), (std::vector<Node*>{d, b, a, c}));

  parent.reorderChild(a, 1);  // on top of its equals again
  parent.sortAllChildren();
  EXPECT_EQ(parent.getChildren(), (std::vector<Node*>{d, b, c, a}));

  a->setOrderOfArrival(0);  // first among its equals
  parent.sortAllChildren();
  EXPECT_EQ(parent.getChildren(), (std::vector<Node*>{d, b, a, c}));

  // A new z outweighs arrival: c goes below d, which has -1, although it was added later.
  c->setLocalZOrder(-2);
  parent.sortAllChildren();
  EXPECT_EQ(parent.getChildren(), (std::vector<Node*>{c, d, b, a}));
  parent.removeAllChildren();
}

TEST_F(NodeTest, VisitDrawsNegativeChildrenFirstAndSkipsHiddenSubtrees) {
  // Declared before the parent, so the log is still there when the nodes are destroyed.
  std::vector<std::string> log;
  Logged parent("parent", log);
  auto add = [&](const char* name, int z) {
    auto* node = new Logged(name, log);
    parent.addChild(node, z);
    node->release();
    return node;
  };
  add("above", 1);
  add("below", -1);
  Logged* hidden = add("hidden", 2);
  auto* grandchild = new Logged("grandchild", log);
  hidden->addChild(grandchild);
  grandchild->release();
  // The flag is set on the middle node only; its child stays visible itself, yet is not drawn
  // because the visit stops at the hidden parent.
  hidden->setVisible(false);

  parent.visit();
  EXPECT_EQ(log, (std::vector<std::string>{"below", "parent", "above"}));
  // Back at one entry, so the pushes made during the visit were matched by pops, also on the path
  // that skips the hidden node.
  EXPECT_EQ(director().getTransformStack().depth(), 1u);
  parent.removeAllChildren();
}

TEST_F(NodeTest, TagsAndUserValues) {
  Node parent;
  Node* tagged = child(&parent);
  tagged->setTag(7);
  EXPECT_EQ(parent.getChildByTag(7), tagged);
  EXPECT_EQ(parent.getChildByTag(8), nullptr);

  int value = 3;
  tagged->setUserData(&value);
  EXPECT_EQ(tagged->getUserData(), &value);
  auto* object = new Node();
  tagged->setUserObject(object);
  // A user object is retained by its node, giving one reference for the test and one for the node.
  EXPECT_EQ(object->referenceCount(), 2u);
  // The parent held the last reference, so this destroys the tagged node, which gives up its user
  // object. The tagged pointer must not be used after this.
  parent.removeChildByTag(7);
  EXPECT_EQ(parent.getChildrenCount(), 0u);
  EXPECT_EQ(object->referenceCount(), 1u);
  object->release();
}

TEST_F(NodeTest, AddingToARunningParentEntersAndRemovingExits) {
  std::vector<std::string> log;
  auto* scene = engine::create<engine::Scene>();
  director().runWithScene(scene);
  frame();
  auto* node = new Logged("node", log);
  scene->addChild(node);
  EXPECT_EQ(log, (std::vector<std::string>{"node.enter", "node.finished"}));
  EXPECT_TRUE(node->isRunning());
  log.clear();
  // Three references now exist: from new, from the scene and from here. Removal takes the scene's,
  // and the two releases at the end take the rest.
  node->retain();
  // Passing false leaves the clean-up out, so the log shows the exit alone.
  node->removeFromParent(false);
  EXPECT_EQ(log, (std::vector<std::string>{"node.exit"}));
  EXPECT_FALSE(node->isRunning());
  node->release();
  node->release();
}

TEST_F(NodeTest, RemovalWithCleanUpStopsActionsAndUpdates) {
  auto* scene = engine::create<engine::Scene>();
  director().runWithScene(scene);
  frame();
  Node* kept = child(scene);
  Node* cleaned = child(scene);
  for (Node* node : {kept, cleaned}) {
    node->runAction(engine::MoveBy::create(1, {100, 0}));
    node->scheduleUpdate();
    // Keeps both nodes alive after the scene lets go of them, so their state can still be asked.
    node->retain();
  }
  // Without clean-up the action and the update stay registered but do not advance while the node
  // is outside; with it they are gone at once.
  kept->removeFromParent(false);
  cleaned->removeFromParent(true);
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(director().getScheduler().isScheduled(cleaned));
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(director().getScheduler().isScheduled(kept));

  // Out of the running scene, the kept node's move waits.
  frame(0.5f);
  EXPECT_EQ(kept->getPosition(), Vec2(0, 0));
  scene->addChild(kept);
  frame(0.5f);
  // The first half second outside did not count. Only the second one did, which is half of a
  // one-second move by 100.
  EXPECT_FLOAT_EQ(kept->getPosition().x, 50);
  // Ends the action and the update that the removal without clean-up had left registered, before
  // the test gives up its reference.
  kept->cleanup();
  kept->release();
  cleaned->release();
}

}  // namespace

namespace {

TEST_F(NodeTest, AChildInAnotherListOrTheNodeItselfIsRefused) {
  Node first, second;
  Node* shared = child(&first);
  // The node already has a parent, so the second one must neither list it nor take a reference.
  // Adding a node to itself or adding null is ignored in the same way.
  second.addChild(shared);
  second.addChild(&second);
  second.addChild(nullptr);
  EXPECT_EQ(shared->getParent(), &first);
  EXPECT_EQ(second.getChildrenCount(), 0u);
  EXPECT_EQ(shared->referenceCount(), 1u);
  first.removeAllChildren();
}

}  // namespace
