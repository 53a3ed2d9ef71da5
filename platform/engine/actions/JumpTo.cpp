/*
 * Moves the target along a straight line from the position captured at the start, adding parabolic
 * hops to y.
 */
#include "platform/engine/actions/JumpTo.h"

#include "platform/engine/core/Node.h"

#include <cmath>

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* action = new JumpTo(duration, position, height, jumps);
  action->autorelease();
  return action;
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : IntervalAction(duration), end_(position), height_(height), jumps_(jumps) {}

void JumpTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void JumpTo::update(float t) {
  Node* target = getTarget();
  if (!target) return;
  // Lands on end_ itself, free of rounding from the interpolation.
  if (t == 1) {
    target->setPosition(end_);
    return;
  }
  // The fraction of the current hop done: with 2 jumps, t = 0.625 gives 1.25, so hop is 0.25 and
  // the lift is 4 x 0.25 x 0.75 = 0.75 of height_. The factor 4 makes the peak, at hop = 0.5,
  // equal height_.
  const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  const Vec2 delta = end_ - start_;
  target->setPosition({start_.x + delta.x * t,
                       start_.y + delta.y * t + height_ * 4 * hop * (1 - hop)});
}

Action* JumpTo::clone() const { return new JumpTo(getDuration(), end_, height_, jumps_); }

}  // namespace engine
