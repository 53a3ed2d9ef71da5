/*
 * Keeps the scene tree: ownership of children, their order, cached transforms, and the enter and
 * exit hooks that pause or resume actions and updates. Setters mark the local transform dirty and
 * advance a counter shared by all nodes, against which cached world transforms are checked.
 * Additions and reorders only flag the child list, and the sort waits for sortAllChildren(), which
 * visit() calls before drawing. Actions and updates are handed to the director's ActionManager and
 * Scheduler with this node as the target.
 */
#include "platform/engine/core/Node.h"

#include "platform/engine/core/Action.h"
#include "platform/engine/core/ActionManager.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scheduler.h"
#include "platform/engine/core/Touch.h"
#include "platform/engine/core/TransformStack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Counts from 1, so a node that was never added, with its default of 0, precedes numbered ones of
// equal z-order.
std::uint32_t nextOrderOfArrival() {
  static std::uint32_t count = 0;
  return ++count;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

ActionManager& actions() { return Director::getInstance().getActionManager(); }
Scheduler& scheduler() { return Director::getInstance().getScheduler(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
  // A node dies only when nothing retains it: neither the action manager
  // (which holds the targets of running actions) nor a parent.
  scheduler().unscheduleUpdate(this);
  for (Node* child : children_) {
    // Others may still retain the child, so its pointer to this dying parent is cleared before the
    // release.
    child->parent_ = nullptr;
    child->release();
  }
  if (!children_.empty()) ++geometryGeneration_;
  if (userObject_) userObject_->release();
}

// Starts at 0 while a node's worldGeneration_ starts with all bits set, so a new node's first
// world transform is computed, not taken from the empty cache.
std::uint64_t Node::geometryGeneration_ = 0;

// The flag covers this node's own transform. The counter makes the cached world transform of every
// node stale, which reaches the descendants without walking them.
void Node::transformChanged() {
  transformDirty_ = true;
  ++geometryGeneration_;
}

void Node::setPosition(const Vec2& position) {
  position_ = position;
  transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

// The anchor in points is a fraction of this size, so a resize shifts the node's origin in its
// parent and the transform must be rebuilt.
void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  transformChanged();
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  transformChanged();
}

void Node::setScaleX(float scale) {
  scaleX_ = scale;
  transformChanged();
}

void Node::setScaleY(float scale) {
  scaleY_ = scale;
  transformChanged();
}

void Node::setRotation(float degrees) {
  rotationX_ = rotationY_ = degrees;
  transformChanged();
}

void Node::setRotationX(float degrees) {
  rotationX_ = degrees;
  transformChanged();
}

void Node::setRotationY(float degrees) {
  rotationY_ = degrees;
  transformChanged();
}

void Node::setSkewX(float degrees) {
  skewX_ = degrees;
  transformChanged();
}

void Node::setSkewY(float degrees) {
  skewY_ = degrees;
  transformChanged();
}

void Node::setUserObject(Ref* object) {
  // Retained before the old one is released: setting the same object again must not drop its last
  // reference in between.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// Children ------------------------------------------------------------------

void Node::addChild(Node* child) {
  addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder) {
  addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  // A node in two child lists would be released twice; refuse loudly.
  if (!child || child->parent_ || child == this) {
    Log::print("Node: child %p refused (null, already attached or self)", static_cast<void*>(child));
    return;
  }
  child->retain();
  child->tag_ = tag;
  insertChild(child, zOrder);
  // Set before the hooks run, so the child's onEnter() can already reach its parent.
  child->parent_ = this;
  ++geometryGeneration_;
  if (running_) {
    child->onEnter();
    // If this node still awaits its own transition hook, the child is reached later by the walk in
    // onEnterTransitionDidFinish().
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int zOrder) {
  reorderDirty_ = true;
  children_.push_back(child);
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Taken off the list before any hook runs, so an onExit() that removes the same child again
  // finds nothing to do.
  children_.erase(it);
  detachChild(child, cleanup);
}

// Expects the child to be off children_ already. The parent link lasts through onExit() and
// cleanup(), and the release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  ++geometryGeneration_;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> old;
  // The hooks below see an empty list. A child they add lands in the new list and survives, and
  // the loop is not disturbed.
  old.swap(children_);
  for (Node* child : old) detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  // The parent's reference may be the last one, so the caller must not count on this node existing
  // afterwards.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  reorderDirty_ = true;
  child->zOrder_ = zOrder;
  // The list itself keeps its old order until the next sort.
  child->orderOfArrival_ = nextOrderOfArrival();
}

void Node::sortAllChildren() {
  if (!reorderDirty_) return;
  // Children given as (z, arrival) (0, 5), (1, 2), (0, 3) end up as (0, 3), (0, 5), (1, 2).
  // setOrderOfArrival() can create full ties, and the stable sort leaves those in their present
  // order.
  std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->orderOfArrival_ < r->orderOfArrival_;
  });
  reorderDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
  // First means first in the list as it stands, which a sort can change. kNoTag finds the first
  // untagged child. The answer is not retained.
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

// Only a change dirties the parent's order: widgets set their values again
// every frame, and sorting an already sorted list again changes nothing.
void Node::setLocalZOrder(int zOrder) {
  if (zOrder_ == zOrder) return;
  zOrder_ = zOrder;
  if (parent_) parent_->reorderDirty_ = true;
}

void Node::setOrderOfArrival(std::uint32_t order) {
  if (orderOfArrival_ == order) return;
  orderOfArrival_ = order;
  if (parent_) parent_->reorderDirty_ = true;
}

// Transforms ----------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  const float rx = radians(rotationX_), ry = radians(rotationY_);
  const float kx = std::tan(radians(skewX_)), ky = std::tan(radians(skewY_));
  // R * K * S with R = [cos rx, sin ry; -sin rx, cos ry], K = [1, kx; ky, 1].
  const float r00 = std::cos(rx), r01 = std::sin(ry);
  const float r10 = -std::sin(rx), r11 = std::cos(ry);
  // m00 and m10 are the image of the x axis, m01 and m11 that of the y axis. Turned by 90 degrees
  // at scale 1, the x axis becomes (0, -1), which is clockwise with y up.
  const float m00 = (r00 + r01 * ky) * scaleX_;
  const float m10 = (r10 + r11 * ky) * scaleX_;
  const float m01 = (r00 * kx + r01) * scaleY_;
  const float m11 = (r10 * kx + r11) * scaleY_;
  const Vec2 anchor = getAnchorPointInPoints();
  // The translation puts the anchor point exactly on position_. A 100 by 40 box with anchor (0.5,
  // 0.5), scale 2 and position (480, 320) has its anchor at (50, 20), giving a translation of
  // (380, 280).
  transform_ = {m00, m10, m01, m11,
                position_.x - (m00 * anchor.x + m01 * anchor.y),
                position_.y - (m10 * anchor.x + m11 * anchor.y)};
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
  // Every widget asks for its parent's, once per frame; siblings share it.
  if (worldGeneration_ == geometryGeneration_) return worldTransform_;
  AffineTransform t = getNodeToParentTransform();
  // Works from the inside out: each ancestor's transform applies after those already gathered.
  // Ancestors with a clean cache cost one composition each.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().compose(t);
  worldTransform_ = t;
  worldGeneration_ = geometryGeneration_;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
  return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
  return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
  // In a 100 by 40 box anchored at its centre, the node-space point (60, 25) becomes (10, 5).
  return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
  return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
  return convertToNodeSpace(touch.getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch& touch) const {
  return convertToNodeSpaceAR(touch.getLocation());
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Life ----------------------------------------------------------------------

void Node::onEnter() {
  // Set before the walk, so a child added by a hook enters through addChild() at once.
  running_ = true;
  resume();
  // A child's hook may add or remove siblings; walk a retained copy.
  std::vector<Node*> copy = children_;
  for (Node* child : copy) child->retain();
  for (Node* child : copy) {
    // Skips children that an earlier hook removed, and those already running, which would
    // otherwise enter twice.
    if (child->parent_ == this && !child->running_) child->onEnter();
    child->release();
  }
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  std::vector<Node*> copy = children_;
  for (Node* child : copy) child->retain();
  for (Node* child : copy) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
    child->release();
  }
}

void Node::onExit() {
  std::vector<Node*> copy = children_;
  for (Node* child : copy) child->retain();
  for (Node* child : copy) {
    if (child->parent_ == this && child->running_) child->onExit();
    child->release();
  }
  // Runs after the children have left, so during their onExit() this node still counts as running.
  pause();
  running_ = false;
  transitionFinished_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  for (Node* child : children_) child->cleanup();
}

// Actions and updates ---------------------------------------------------------

Action* Node::runAction(Action* action) {
  // The last argument starts the action paused while the node is outside a running scene; resume()
  // in onEnter() sets it going.
  if (action) actions().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

// The action is passed without a target, unlike the tag form below, which is limited to this node.
void Node::stopAction(Action* action) { actions().removeAction(action); }

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
  return actions().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority) {
  // The callback holds a bare pointer to this node, so the destructor has to unschedule it.
  scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::pause() {
  scheduler().pauseTarget(this);
  actions().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  actions().resumeTarget(this);
}

// Drawing -------------------------------------------------------------------

void Node::visit() {
  if (!visible_) return;
  pushTransform();
  sortAllChildren();
  std::size_t i = 0;
  // Relies on the sort just above: children below 0 come first, and i marks where they end. With
  // z-orders -1, 0 and 2, the node draws itself after the first child and before the other two.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) visitChild(children_[i]);
  draw();
  for (; i < children_.size(); ++i) visitChild(children_[i]);
  popTransform();
}

void Node::draw() {}

// Each push needs one popTransform(), or whatever is drawn next inherits this node's transform. A
// subclass with its own visit() must keep the pair.
void Node::pushTransform() {
  TransformStack& stack = Director::getInstance().getTransformStack();
  stack.push();
  stack.multiply(getNodeToParentTransform());
}

void Node::popTransform() { Director::getInstance().getTransformStack().pop(); }

void Node::visitChild(Node* child) { child->visit(); }

}  // namespace engine
