#pragma once
// The base of actions that last a duration. step(dt) adds dt to the
// elapsed time and calls update() with elapsed / duration, held at 1 once
// the duration is reached; the action is done from then on. A duration of
// 0 ends at the first step; step(0) right after the start applies the start
// values; one step of the largest finite float ends the action as a whole
// run would. No action is done before its first step.
//
//   class Blink : public engine::IntervalAction {
//    public:
//     explicit Blink(float seconds) : IntervalAction(seconds) {}
//     void update(float t) override { getTarget()->setVisible(t < 0.5f); }
//     ...
//   };

#include "platform/engine/core/Action.h"

namespace engine {

class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration);

  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;

  // Seconds; negative durations are taken as 0.
  float getDuration() const override { return duration_; }
  // Seconds elapsed since the start (may pass the duration).
  float getElapsed() const { return elapsed_; }

 protected:
  void setDuration(float duration);

 private:
  float duration_;
  float elapsed_ = 0;
  bool stepped_ = false;
};

}  // namespace engine
