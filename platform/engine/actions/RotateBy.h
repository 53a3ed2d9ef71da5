#pragma once
// Turns the target by an angle (degrees, clockwise) over a duration.
//
//   node->runAction(engine::RotateBy::create(1, 360));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class RotateBy : public IntervalAction {
 public:
  // Autoreleased.
  static RotateBy* create(float duration, float degrees);
  RotateBy(float duration, float degrees);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // A RotateBy of the opposite angle.
  Action* reverse() const override;

 private:
  float delta_;
  float startX_ = 0, startY_ = 0;
};

}  // namespace engine
