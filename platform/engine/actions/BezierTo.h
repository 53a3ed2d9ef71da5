#pragma once
// Moves the target along the cubic Bezier curve from its position at the
// start through the two control points to the end point (parent space).
//
//   node->runAction(engine::BezierTo::create(1, {0, 100}, {100, 100}, {100, 0}));

#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class BezierTo : public IntervalAction {
 public:
  // Autoreleased.
  static BezierTo* create(float duration, const Vec2& control1, const Vec2& control2,
                          const Vec2& end);
  BezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute move has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  Vec2 control1_, control2_, end_;
  Vec2 start_;
};

}  // namespace engine
