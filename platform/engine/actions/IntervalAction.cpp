#include "platform/engine/actions/IntervalAction.h"

#include <algorithm>
#include <limits>

namespace engine {

IntervalAction::IntervalAction(float duration) : duration_(std::max(duration, 0.0f)) {}

void IntervalAction::setDuration(float duration) { duration_ = std::max(duration, 0.0f); }

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

bool IntervalAction::isDone() const { return stepped_ && elapsed_ >= duration_; }

void IntervalAction::step(float dt) {
  stepped_ = true;
  // Saturate instead of overflowing to infinity: the largest step must
  // leave every value finite.
  elapsed_ = std::min(elapsed_ + dt, std::numeric_limits<float>::max());
  update(elapsed_ >= duration_ ? 1.0f : elapsed_ / duration_);
}

}  // namespace engine
