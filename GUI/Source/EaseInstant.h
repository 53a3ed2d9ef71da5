#pragma once
// An ease that jumps to the end at once: the inner action gets progress 0
// for t < 0 and 1 otherwise, so it shows its end value from its first step
// and holds it for its duration (the instant easing of keyframes).
//
//   engine::Action* snap = EaseInstant::create(engine::MoveTo::create(1, {10, 10}));

#include "platform/engine/actions/EaseAction.h"

class EaseInstant : public engine::EaseAction {
 public:
  // Autoreleased; null for a null inner action.
  static EaseInstant* create(engine::IntervalAction* inner);
  using EaseAction::EaseAction;

  float ease(float t) const override { return t < 0 ? 0.0f : 1.0f; }
  engine::Action* clone() const override;
  engine::Action* reverse() const override;
};
