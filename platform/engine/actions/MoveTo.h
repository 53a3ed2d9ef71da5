#pragma once
// Moves the target to a position over a duration (parent space), from
// wherever it is when the action starts.
//
//   node->runAction(engine::MoveTo::create(0.5f, {100, 50}));

#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class MoveTo : public IntervalAction {
 public:
  // Autoreleased.
  static MoveTo* create(float duration, const Vec2& position);
  MoveTo(float duration, const Vec2& position);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute move has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  Vec2 end_;
  Vec2 start_;
};

}  // namespace engine
