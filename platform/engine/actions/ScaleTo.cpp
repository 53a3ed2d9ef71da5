/*
 * Scales a node from the x and y scales it has at the start to two end values, each axis on its
 * own.
 */
#include "platform/engine/actions/ScaleTo.h"

#include "platform/engine/core/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo(duration, scaleX, scaleY);
  action->autorelease();
  return action;
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  Node* target = getTarget();
  if (!target) return;
  // Only a t of exactly 1 takes the end value itself, which the float sum may miss; eased progress
  // above 1 still goes past it.
  target->setScaleX(t == 1 ? endX_ : startX_ + (endX_ - startX_) * t);
  target->setScaleY(t == 1 ? endY_ : startY_ + (endY_ - startY_) * t);
}

Action* ScaleTo::clone() const { return new ScaleTo(getDuration(), endX_, endY_); }

}  // namespace engine
