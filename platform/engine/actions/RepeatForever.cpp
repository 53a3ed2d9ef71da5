/*
 * Keeps an interval action cycling on one target. Time goes through step to the inner action,
 * which keeps the clock; when it is done, it is stopped and started again on the same target.
 */
#include "platform/engine/actions/RepeatForever.h"

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* inner) {
  if (!inner) return nullptr;
  auto* repeat = new RepeatForever(inner);
  repeat->autorelease();
  return repeat;
}

RepeatForever::RepeatForever(IntervalAction* inner) : inner_(inner) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// An inner action of 1 second that stands at 1.05 after its step restarts and gets a step of 0.05,
// so the cycles do not drift.
void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (!inner_->isDone()) return;
  // One restart per step at most, so that a zero-length inner action
  // cannot spin.
  const float overshoot = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(getTarget());
  inner_->step(overshoot);
}

void RepeatForever::update(float t) { inner_->update(t); }

float RepeatForever::getElapsed() const { return inner_->getElapsed(); }

Action* RepeatForever::clone() const {
  auto* inner = static_cast<IntervalAction*>(inner_->clone());
  auto* copy = new RepeatForever(inner);
  // The constructor has retained the inner copy, so this gives up only the reference from clone.
  inner->release();
  return copy;
}

Action* RepeatForever::reverse() const {
  auto* inner = static_cast<IntervalAction*>(inner_->reverse());
  if (!inner) return nullptr;
  auto* reversed = new RepeatForever(inner);
  inner->release();
  return reversed;
}

}  // namespace engine
