/*
 * Plays a list of actions in turn by converting overall progress into seconds and finding the
 * action that covers them. current_ only moves forward within a run, and an action is started when
 * update first reaches it, so it sees what the earlier ones did to the target.
 */
#include "platform/engine/actions/Sequence.h"

namespace engine {

namespace {

float total(const std::vector<Action*>& actions) {
  float sum = 0;
  for (const Action* action : actions) sum += action->getDuration();
  return sum;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
  return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
  auto* sequence = new Sequence(actions);
  sequence->autorelease();
  return sequence;
}

Sequence::Sequence(const std::vector<Action*>& actions) : ActionList(actions) {
  setDuration(total(getActions()));
  float begin = 0;
  for (const Action* action : getActions()) {
    // Durations of 0.5, 1 and 0 begin at 0, 0.5 and 1.5.
    begins_.push_back(begin);
    begin += action->getDuration();
  }
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  if (current_ < getActions().size() && currentStarted_) getActions()[current_]->stop();
  IntervalAction::stop();
}

void Sequence::update(float t) {
  const bool atEnd = t >= 1;
  const float now = t * getDuration();
  while (current_ < getActions().size()) {
    Action* action = getActions()[current_];
    if (!currentStarted_) {
      action->startWithTarget(getTarget());
      currentStarted_ = true;
    }
    const float begin = begins_[current_];
    const float length = action->getDuration();
    const bool last = current_ + 1 == getActions().size();
    // The last action ends only at full progress, so rounding in the summed times cannot end it
    // early. At t 0.5 of those 1.5 seconds, now is 0.75: the first action ends and the second gets
    // 0.25.
    if (atEnd || (!last && now >= begin + length)) {
      action->update(1);
      action->stop();
      ++current_;
      currentStarted_ = false;
      // A call inside may have stopped this sequence.
      if (!getTarget()) return;
      continue;
    }
    // A zero length would divide by zero.
    action->update(length > 0 ? (now - begin) / length : 1);
    return;
  }
}

Action* Sequence::clone() const { return adopt<Sequence>(cloneActions()); }

Action* Sequence::reverse() const {
  const auto reversed = reverseActions(true);
  return reversed ? adopt<Sequence>(*reversed) : nullptr;
}

}  // namespace engine
