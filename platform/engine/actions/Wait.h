#pragma once
// Does nothing for a duration; the pause inside a Sequence.
//
//   node->runAction(engine::Sequence::create({engine::Wait::create(1), call}));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class Wait : public IntervalAction {
 public:
  // Autoreleased.
  static Wait* create(float duration);
  explicit Wait(float duration) : IntervalAction(duration) {}

  void update(float) override {}
  Action* clone() const override { return new Wait(getDuration()); }
  // A Wait of the same duration.
  Action* reverse() const override { return new Wait(getDuration()); }
};

}  // namespace engine
