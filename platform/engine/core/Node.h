#pragma once
// The element of the scene graph. A node has a place in its parent
// (position of its anchor point, y up), a content size, scales, rotations,
// skews, a visibility, a z-order among its siblings and a tag; it holds its
// children (one reference each), runs actions and may get a per-frame
// update from the scheduler.
//
//   engine::Node* box = new engine::Node();
//   box->setContentSize({100, 40});
//   box->setAnchorPoint({0.5f, 0.5f});
//   box->setPosition({480, 320});
//   scene->addChild(box, 1);          // the scene holds it now
//   box->release();
//   box->runAction(engine::MoveBy::create(0.5f, {0, 100}));
//
// Spaces: a node's own space has its origin at the bottom-left corner of its
// content box; its parent space is the own space of its parent; world space
// is the own space of the scene (design points, y up). The node-to-parent
// transform maps a point p of the own space to
//   position + R * K * S * (p - anchor point in points),
// with S the scales, K the skews (skew x tilts the y axis towards x, skew y
// the x axis towards y) and R the rotations: the x axis turned clockwise by
// the x rotation, the y axis by the y rotation (degrees; setRotation sets
// both). Plain nodes have no opacity or colour; see ColorNode.
//
// Life: entering a running scene calls onEnter() and then
// onEnterTransitionDidFinish() down the subtree; leaving it calls onExit();
// removal with clean-up also calls cleanup(), which stops the node's actions
// and its scheduled update. A node that is not in a running scene keeps its
// actions and update paused until it enters one.
//
// Drawing: visit() walks the subtree for the director's frame; it is made
// of steps that a subclass may call in its own visit: pushTransform(),
// sortAllChildren(), visitChild(), draw(), popTransform(). The core walks
// without a renderer; drawing nodes read the current model-view transform
// from the director's TransformStack in their draw().
//
// Main thread only.

#include "platform/engine/core/AffineTransform.h"
#include "platform/engine/core/Rect.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Size.h"
#include "platform/engine/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Touch;

class Node : public Ref {
 public:
  // The tag of a node that was given none.
  static constexpr int kNoTag = -1;

  Node();
  ~Node() override;

  // Second initialisation step for the create() idiom; true.
  [[nodiscard]] virtual bool init() { return true; }

  // Place and shape --------------------------------------------------------

  // The position of the anchor point in the parent's space.
  virtual void setPosition(const Vec2& position);
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }

  // The anchor point as a fraction of the content size ((0, 0) bottom-left,
  // (0.5, 0.5) centre); (0, 0) for a plain node.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  // The anchor point in points of the own space.
  Vec2 getAnchorPointInPoints() const;

  // The unscaled size of the node's content box.
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  // Scale factors (1 natural size); setScale sets both.
  virtual void setScale(float scale);
  virtual void setScaleX(float scale);
  virtual void setScaleY(float scale);
  // The x scale; meaningful as one value when both scales are equal.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Clockwise rotation in degrees; setRotation sets both the x and the y
  // rotation, getRotation answers the x rotation.
  virtual void setRotation(float degrees);
  virtual void setRotationX(float degrees);
  virtual void setRotationY(float degrees);
  float getRotation() const { return rotationX_; }
  float getRotationX() const { return rotationX_; }
  float getRotationY() const { return rotationY_; }

  // Skew angles in degrees.
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // A hidden node draws neither itself nor its children.
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // Identity and user values ----------------------------------------------

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // A free pointer for the node's user; never read or freed by the engine.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // A free object that the node retains until it is replaced or the node
  // dies; null clears it.
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // Children and z-order ---------------------------------------------------

  // Adds the child on top of the siblings of equal z-order, retains it and
  // makes this node its parent; a running parent makes the child enter. A
  // null child, one that has a parent already, or the node itself is
  // refused with a log line. The forms without z or tag keep the child's
  // own.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);

  // Removes the child: a running child exits; with clean-up its actions and
  // scheduled update stop (down its subtree); then its reference is
  // released. Nothing when it is not a child.
  virtual void removeChild(Node* child, bool cleanup = true);
  // removeChild of the first child with the tag.
  void removeChildByTag(int tag, bool cleanup = true);
  // Removes every child as removeChild does.
  virtual void removeAllChildren(bool cleanup = true);
  // The parent's removeChild(this); nothing without parent.
  void removeFromParent(bool cleanup = true);

  // Gives the child a new z-order and a new order of arrival (it goes on top
  // of its new equals); nothing for a node that is not a child.
  virtual void reorderChild(Node* child, int zOrder);
  // Sorts the children by z-order, then order of arrival, when an addition
  // or a reorder left them unsorted; visit() calls it.
  virtual void sortAllChildren();

  // The first child with the tag, or null.
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  // The z-order among the siblings: lower draws first, negative below the
  // parent's own drawing.
  int getLocalZOrder() const { return zOrder_; }
  // Sets the z-order; a node with a parent should use the parent's
  // reorderChild instead, which also re-sorts.
  void setLocalZOrder(int zOrder);
  // The order of arrival breaks z-order ties (lower first). Adding or
  // reordering a child gives it the next number of a process-wide count.
  void setOrderOfArrival(std::uint32_t order);
  std::uint32_t getOrderOfArrival() const { return orderOfArrival_; }

  // Transforms and conversions ----------------------------------------------

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;

  // World point to this node's own space and back.
  Vec2 convertToNodeSpace(const Vec2& world) const;
  Vec2 convertToWorldSpace(const Vec2& local) const;
  // The same with local points measured from the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& world) const;
  Vec2 convertToWorldSpaceAR(const Vec2& local) const;
  // A touch's location (world, y up) in this node's own space; AR: measured
  // from the anchor point.
  Vec2 convertTouchToNodeSpace(const Touch& touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch& touch) const;

  // The content box mapped into the parent's space (rotation, skew and scale
  // included), as its axis-aligned bounding box.
  Rect getBoundingBox() const;

  // Life ------------------------------------------------------------------

  // The node joined a running scene (or its scene started running): marks it
  // running, resumes its actions and update, then its children's onEnter.
  virtual void onEnter();
  // The scene's entry is complete; the children's hook follows.
  virtual void onEnterTransitionDidFinish();
  // The node leaves the running scene: children first, then its actions
  // and update pause and it is no longer running.
  virtual void onExit();
  // Stops the node's actions and scheduled update, then the children's.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Actions (run by the director's ActionManager) ---------------------------

  // Starts the action on this node; paused while the node is not running.
  // Answers the action (null, and nothing runs, for null).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Per-frame update (run by the director's Scheduler) ----------------------

  // Asks for update(dt) once per frame at the priority (lower first; ties in
  // the order they were scheduled); asking again changes the priority.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  // The per-frame hook; does nothing.
  virtual void update(float dt);

  // Pauses or resumes the node's actions and update.
  void pause();
  void resume();

  // Drawing -----------------------------------------------------------------

  // Walks the subtree for a frame: nothing when hidden; otherwise pushes the
  // transform, sorts, visits the children below 0, draws, visits the rest
  // and pops the transform.
  virtual void visit();
  // Draws the node itself with the transform stack's current transform;
  // nothing for a plain node.
  virtual void draw();
  // Pushes the director's transform stack and applies this node's
  // node-to-parent transform; popTransform() undoes it.
  void pushTransform();
  void popTransform();
  // The child's visit().
  void visitChild(Node* child);

 protected:
  // Called whenever something that changes the node-to-parent transform is
  // set; subclasses that cache geometry may override (call the base).
  virtual void transformChanged();

 private:
  void insertChild(Node* child, int zOrder);
  void detachChild(Node* child, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotationX_ = 0, rotationY_ = 0;
  float skewX_ = 0, skewY_ = 0;
  bool visible_ = true;
  bool running_ = false;
  bool transitionFinished_ = false;
  bool reorderDirty_ = false;
  int zOrder_ = 0;
  std::uint32_t orderOfArrival_ = 0;
  int tag_ = kNoTag;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;
  // The node-to-world transform as found at worldGeneration_; it holds
  // while no node anywhere has changed its transform or its parent since.
  mutable AffineTransform worldTransform_;
  mutable std::uint64_t worldGeneration_ = ~std::uint64_t{0};
  static std::uint64_t geometryGeneration_;
};

}  // namespace engine
