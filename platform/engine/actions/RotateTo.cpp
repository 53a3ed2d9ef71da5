/*
 * Turns a node to an angle by fixing a start and a signed turn of at most 180 degrees when it
 * starts, then scaling that turn by progress.
 */
#include "platform/engine/actions/RotateTo.h"

#include "platform/engine/core/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo(duration, degrees);
  action->autorelease();
  return action;
}

RotateTo::RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = std::fmod(target->getRotation(), 360.0f);
  delta_ = std::fmod(end_ - start_, 360.0f);
  // From 350 to 10 the difference is -340, which becomes 20, so the turn ends at 370.
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
  if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

Action* RotateTo::clone() const { return new RotateTo(getDuration(), end_); }

}  // namespace engine
