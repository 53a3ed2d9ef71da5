#pragma once
// Moves the target by a displacement over a duration (parent space).
//
//   node->runAction(engine::MoveBy::create(0.5f, {0, 100}));

#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class MoveBy : public IntervalAction {
 public:
  // Autoreleased.
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy(float duration, const Vec2& delta);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // A MoveBy of the opposite displacement.
  Action* reverse() const override;

 private:
  Vec2 delta_;
  Vec2 start_;
};

}  // namespace engine
