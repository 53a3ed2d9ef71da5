/*
 * Turns a node by a fixed angle on both axes. The x and y rotations are read separately at the
 * start and get the same addition, so a difference between them lasts through the turn; each
 * update works from those starts, not from the last frame.
 */
#include "platform/engine/actions/RotateBy.h"

#include "platform/engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy(duration, degrees);
  action->autorelease();
  return action;
}

RotateBy::RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->getRotationX();
  startY_ = target->getRotationY();
}

void RotateBy::update(float t) {
  Node* target = getTarget();
  if (!target) return;
  target->setRotationX(startX_ + delta_ * t);
  target->setRotationY(startY_ + delta_ * t);
}

Action* RotateBy::clone() const { return new RotateBy(getDuration(), delta_); }

Action* RotateBy::reverse() const { return new RotateBy(getDuration(), -delta_); }

}  // namespace engine
