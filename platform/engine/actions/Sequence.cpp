#include "platform/engine/actions/Sequence.h"

namespace engine {

namespace {

std::vector<Action*> present(const std::vector<Action*>& actions) {
  std::vector<Action*> kept;
  for (Action* action : actions)
    if (action) kept.push_back(action);
  return kept;
}

float total(const std::vector<Action*>& actions) {
  float sum = 0;
  for (const Action* action : actions) sum += action->getDuration();
  return sum;
}

// Takes over the caller's reference of every action.
Sequence* adopt(const std::vector<Action*>& owned) {
  auto* sequence = new Sequence(owned);
  for (Action* action : owned) action->release();
  return sequence;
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

Sequence::Sequence(const std::vector<Action*>& actions)
    : IntervalAction(total(present(actions))), actions_(present(actions)) {
  float begin = 0;
  for (Action* action : actions_) {
    action->retain();
    begins_.push_back(begin);
    begin += action->getDuration();
  }
}

Sequence::~Sequence() {
  for (Action* action : actions_) action->release();
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  IntervalAction::stop();
}

void Sequence::update(float t) {
  const bool atEnd = t >= 1;
  const float now = t * getDuration();
  while (current_ < actions_.size()) {
    Action* action = actions_[current_];
    if (!currentStarted_) {
      action->startWithTarget(getTarget());
      currentStarted_ = true;
    }
    const float begin = begins_[current_];
    const float length = action->getDuration();
    const bool last = current_ + 1 == actions_.size();
    if (atEnd || (!last && now >= begin + length)) {
      action->update(1);
      action->stop();
      ++current_;
      currentStarted_ = false;
      // A call inside may have stopped this sequence.
      if (!getTarget()) return;
      continue;
    }
    action->update(length > 0 ? (now - begin) / length : 1);
    return;
  }
}

Action* Sequence::clone() const {
  std::vector<Action*> copies;
  for (const Action* action : actions_) copies.push_back(action->clone());
  return adopt(copies);
}

Action* Sequence::reverse() const {
  std::vector<Action*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    Action* r = (*it)->reverse();
    if (!r) {
      for (Action* done : reversed) done->release();
      return nullptr;
    }
    reversed.push_back(r);
  }
  return adopt(reversed);
}

}  // namespace engine
