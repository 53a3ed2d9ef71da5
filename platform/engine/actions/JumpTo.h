#pragma once
// Moves the target to a position in a number of parabolic hops of a
// height, over a duration; it lands exactly on the position.
//
//   node->runAction(engine::JumpTo::create(1, {200, 0}, 50, 3));

#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class JumpTo : public IntervalAction {
 public:
  // Autoreleased.
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  JumpTo(float duration, const Vec2& position, float height, int jumps);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute move has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  Vec2 end_;
  float height_;
  int jumps_;
  Vec2 start_;
};

}  // namespace engine
