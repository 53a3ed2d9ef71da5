/*
 * Passes start, stop and reshaped progress on to the inner action but never calls its step(), so
 * this action alone keeps the time.
 */
#include "platform/engine/actions/EaseAction.h"

namespace engine {

EaseAction::EaseAction(IntervalAction* inner)
    : IntervalAction(inner->getDuration()), inner_(inner) {
  inner_->retain();
}

EaseAction::~EaseAction() { inner_->release(); }

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::stop() {
  inner_->stop();
  IntervalAction::stop();
}

void EaseAction::update(float t) { inner_->update(ease(t)); }

IntervalAction* EaseAction::cloneInner() const {
  // The cast relies on an interval action's clone() returning an interval action too.
  return static_cast<IntervalAction*>(inner_->clone());
}

IntervalAction* EaseAction::reverseInner() const {
  // A null reverse stays null through the cast.
  return static_cast<IntervalAction*>(inner_->reverse());
}

}  // namespace engine
