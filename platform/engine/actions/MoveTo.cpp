#include "platform/engine/actions/MoveTo.h"

#include "platform/engine/core/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo(duration, position);
  action->autorelease();
  return action;
}

MoveTo::MoveTo(float duration, const Vec2& position) : IntervalAction(duration), end_(position) {}

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  // The end is set exactly, not reached by start + delta x 1 in floats.
  if (Node* target = getTarget()) target->setPosition(t == 1 ? end_ : start_ + (end_ - start_) * t);
}

Action* MoveTo::clone() const { return new MoveTo(getDuration(), end_); }

}  // namespace engine
