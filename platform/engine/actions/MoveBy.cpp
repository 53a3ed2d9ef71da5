/*
 * Moves a node along a straight line by a fixed displacement. The start is read when the action
 * starts, and each update sets the position afresh from it, so rounding does not build up from
 * frame to frame.
 */
#include "platform/engine/actions/MoveBy.h"

#include "platform/engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy(duration, delta);
  action->autorelease();
  return action;
}

MoveBy::MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (Node* target = getTarget()) target->setPosition(start_ + delta_ * t);
}

Action* MoveBy::clone() const { return new MoveBy(getDuration(), delta_); }

Action* MoveBy::reverse() const { return new MoveBy(getDuration(), -delta_); }

}  // namespace engine
