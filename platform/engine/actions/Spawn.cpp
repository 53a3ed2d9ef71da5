#include "platform/engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Action*> present(const std::vector<Action*>& actions) {
  std::vector<Action*> kept;
  for (Action* action : actions)
    if (action) kept.push_back(action);
  return kept;
}

float longest(const std::vector<Action*>& actions) {
  float most = 0;
  for (const Action* action : actions) most = std::max(most, action->getDuration());
  return most;
}

Spawn* adopt(const std::vector<Action*>& owned) {
  auto* spawn = new Spawn(owned);
  for (Action* action : owned) action->release();
  return spawn;
}

}  // namespace

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
  return create(std::vector<Action*>(actions));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
  auto* spawn = new Spawn(actions);
  spawn->autorelease();
  return spawn;
}

Spawn::Spawn(const std::vector<Action*>& actions)
    : IntervalAction(longest(present(actions))), actions_(present(actions)) {
  for (Action* action : actions_) action->retain();
  finished_.assign(actions_.size(), false);
}

Spawn::~Spawn() {
  for (Action* action : actions_) action->release();
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (Action* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) actions_[i]->stop();
  IntervalAction::stop();
}

void Spawn::update(float t) {
  const float now = t * getDuration();
  for (std::size_t i = 0; i < actions_.size() && getTarget(); ++i) {
    if (finished_[i]) continue;
    Action* action = actions_[i];
    const float length = action->getDuration();
    if (t >= 1 || now >= length) {
      action->update(1);
      action->stop();
      finished_[i] = true;
    } else {
      action->update(now / length);
    }
  }
}

Action* Spawn::clone() const {
  std::vector<Action*> copies;
  for (const Action* action : actions_) copies.push_back(action->clone());
  return adopt(copies);
}

Action* Spawn::reverse() const {
  std::vector<Action*> reversed;
  for (const Action* action : actions_) {
    Action* r = action->reverse();
    if (!r) {
      for (Action* done : reversed) done->release();
      return nullptr;
    }
    reversed.push_back(r);
  }
  return adopt(reversed);
}

}  // namespace engine
