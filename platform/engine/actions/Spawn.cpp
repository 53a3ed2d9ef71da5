/*
 * Plays several actions at once on one target, each on its own share of the common time. finished_
 * runs parallel to the action list and marks those that update has already ended, so later updates
 * and stop pass over them.
 */
#include "platform/engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {

float longest(const std::vector<Action*>& actions) {
  float most = 0;
  for (const Action* action : actions) most = std::max(most, action->getDuration());
  return most;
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

Spawn::Spawn(const std::vector<Action*>& actions) : ActionList(actions) {
  setDuration(longest(getActions()));
  finished_.assign(getActions().size(), false);
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  finished_.assign(getActions().size(), false);
  for (Action* action : getActions()) action->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < getActions().size(); ++i)
    if (!finished_[i]) getActions()[i]->stop();
  IntervalAction::stop();
}

void Spawn::update(float t) {
  const float now = t * getDuration();
  // The target is checked each round because an action may stop the spawn from inside its update.
  for (std::size_t i = 0; i < getActions().size() && getTarget(); ++i) {
    if (finished_[i]) continue;
    Action* action = getActions()[i];
    const float length = action->getDuration();
    // With durations 1 and 0.5, t 0.6 ends the second and gives the first 0.6; t 1 ends whatever
    // is left, whatever the rounding of now.
    if (t >= 1 || now >= length) {
      action->update(1);
      action->stop();
      finished_[i] = true;
    } else {
      action->update(now / length);
    }
  }
}

Action* Spawn::clone() const { return adopt<Spawn>(cloneActions()); }

Action* Spawn::reverse() const {
  const auto reversed = reverseActions(false);
  return reversed ? adopt<Spawn>(*reversed) : nullptr;
}

}  // namespace engine
