#pragma once
// The base of actions that take no time: at its first step (or its first
// update) the action runs execute() once and is done. Restarting it runs
// it again.
//
//   class Beep : public engine::InstantAction {
//    protected:
//     void execute() override { playBeep(); }
//    public:
//     Action* clone() const override { return new Beep(); }
//     Action* reverse() const override { return new Beep(); }
//   };

#include "platform/engine/core/Action.h"

namespace engine {

class InstantAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;
  // Runs execute() unless it already ran since the start.
  void update(float t) override;

 protected:
  // The action's effect on getTarget().
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
