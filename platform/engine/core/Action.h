#pragma once
// The base of every action: something that changes a node over time.
// An action is started on a target (startWithTarget), advanced by step(dt)
// in seconds, which maps the time to a progress and calls update(t), and is
// done when isDone() says so; stop() detaches it from the target. Running
// actions belong to the director's ActionManager (Node::runAction); an
// action can also be driven by hand with the same calls.
//
//   engine::Action* move = engine::MoveTo::create(0.5f, {100, 50});
//   node->runAction(move);                  // the manager steps it each frame
//
//   engine::Action* copy = move->clone();   // same parameters, not started
//   copy->startWithTarget(node);
//   copy->step(0);                          // start values
//   copy->step(std::numeric_limits<float>::max());   // end values at once
//   copy->release();
//
// Factories (create()) answer autoreleased actions; clone() and reverse()
// answer new actions that the caller owns (one reference).

#include "platform/engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  // A new action with the same parameters, not started; the caller owns it.
  virtual Action* clone() const = 0;
  // The action that undoes this one, not started, owned by the caller; null
  // for actions without a reverse (absolute ones such as MoveTo).
  virtual Action* reverse() const = 0;

  // Binds the action to the target and takes its start values from it.
  virtual void startWithTarget(Node* target);
  // Detaches the action from its target; the target keeps its values.
  virtual void stop();
  // Whether the action has reached its end.
  virtual bool isDone() const = 0;
  // Advances the action by dt seconds.
  virtual void step(float dt) = 0;
  // Applies progress t (0 start, 1 end; eases may go beyond either).
  virtual void update(float t) = 0;
  // Seconds the action lasts; 0 for instant actions.
  virtual float getDuration() const { return 0; }

  // The node the action runs on; null before start and after stop.
  Node* getTarget() const { return target_; }
  // The node the action was last started on (kept after stop).
  Node* getOriginalTarget() const { return originalTarget_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 private:
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kNoTag;
};

}  // namespace engine
