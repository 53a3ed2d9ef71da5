#pragma once
// Runs an interval action again and again, restarting it from the
// target's values at each cycle; never done (stop it or its target).
// Time left over at the end of a cycle carries into the next one.
//
//   node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));

#include "platform/engine/core/Action.h"

namespace engine {

class IntervalAction;

class RepeatForever : public Action {
 public:
  // Autoreleased; null for a null inner action.
  static RepeatForever* create(IntervalAction* inner);
  explicit RepeatForever(IntervalAction* inner);
  ~RepeatForever() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  // The inner action's update(t) within the current cycle.
  void update(float t) override;
  Action* clone() const override;
  // The reverse of the inner action repeated for ever; null without one.
  Action* reverse() const override;

  IntervalAction* getInner() const { return inner_; }
  // Seconds elapsed in the current cycle.
  float getElapsed() const;

 private:
  IntervalAction* inner_;
};

}  // namespace engine
