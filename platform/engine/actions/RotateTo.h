#pragma once
// Turns the target to an angle (degrees, clockwise) over a duration, the
// shorter way round: from 350 to 10 it turns 20 degrees forward. Both the x
// and the y rotation take the value.
//
//   node->runAction(engine::RotateTo::create(0.5f, 90));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class RotateTo : public IntervalAction {
 public:
  // Autoreleased.
  static RotateTo* create(float duration, float degrees);
  RotateTo(float duration, float degrees);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute turn has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  float end_;
  float start_ = 0;
  float delta_ = 0;
};

}  // namespace engine
