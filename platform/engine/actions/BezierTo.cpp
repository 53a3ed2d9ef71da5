/*
 * Captures the target's position at the start, then places the target by weighting four points
 * with the cubic Bernstein polynomials. update() relies on startWithTarget() having set start_.
 */
#include "platform/engine/actions/BezierTo.h"

#include "platform/engine/core/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const Vec2& control1, const Vec2& control2,
                           const Vec2& end) {
  auto* action = new BezierTo(duration, control1, control2, end);
  action->autorelease();
  return action;
}

BezierTo::BezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end)
    : IntervalAction(duration), control1_(control1), control2_(control2), end_(end) {}

void BezierTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void BezierTo::update(float t) {
  Node* target = getTarget();
  if (!target) return;
  // The weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const float u = 1 - t;
  target->setPosition(start_ * (u * u * u) + control1_ * (3 * u * u * t) +
                      control2_ * (3 * u * t * t) + end_ * (t * t * t));
}

// start_ is not copied, because the clone reads it from its own target when it starts.
Action* BezierTo::clone() const {
  return new BezierTo(getDuration(), control1_, control2_, end_);
}

}  // namespace engine
