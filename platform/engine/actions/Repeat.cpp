/*
 * Plays one retained interval action several times by mapping the whole progress onto a count of
 * cycles. Each update finishes the cycles it has crossed, restarts the inner action after each but
 * the last, then passes the remaining fraction on.
 */
#include "platform/engine/actions/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(IntervalAction* inner, int times) {
  if (!inner) return nullptr;
  auto* repeat = new Repeat(inner, times);
  repeat->autorelease();
  return repeat;
}

Repeat::Repeat(IntervalAction* inner, int times)
    : IntervalAction(inner->getDuration() * static_cast<float>(std::max(times, 0))),
      inner_(inner),
      times_(std::max(times, 0)) {
  inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last cycle the inner action has already been stopped by update.
  if (completed_ < times_) inner_->stop();
  IntervalAction::stop();
}

void Repeat::update(float t) {
  if (completed_ >= times_) return;
  const float cycles = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
  // With 3 times and t at 0.5, cycles is 1.5: the first cycle ends, the second starts and gets
  // 0.5.
  while (completed_ < times_ && cycles >= static_cast<float>(completed_ + 1)) {
    inner_->update(1);
    inner_->stop();
    ++completed_;
    // A call inside may have stopped this repeat.
    if (!getTarget()) return;
    if (completed_ < times_) inner_->startWithTarget(getTarget());
  }
  if (completed_ < times_) inner_->update(cycles - static_cast<float>(completed_));
}

Action* Repeat::clone() const {
  auto* inner = static_cast<IntervalAction*>(inner_->clone());
  auto* copy = new Repeat(inner, times_);
  // The copy holds its own reference by now.
  inner->release();
  return copy;
}

Action* Repeat::reverse() const {
  auto* inner = static_cast<IntervalAction*>(inner_->reverse());
  if (!inner) return nullptr;
  auto* reversed = new Repeat(inner, times_);
  inner->release();
  return reversed;
}

}  // namespace engine
