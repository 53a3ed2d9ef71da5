/*
 * Keeps the reference counts of a child list balanced: the constructor retains what the destructor
 * releases, while copies and reverses go out with a reference the caller must give up, for example
 * through adopt().
 */
#include "platform/engine/actions/ActionList.h"

#include <algorithm>

namespace engine {

namespace {

// Dropping nulls once here lets the later loops call through the entries unchecked.
std::vector<Action*> present(const std::vector<Action*>& actions) {
  std::vector<Action*> kept;
  for (Action* action : actions)
    if (action) kept.push_back(action);
  return kept;
}

}  // namespace

ActionList::ActionList(const std::vector<Action*>& actions)
    : IntervalAction(0), actions_(present(actions)) {
  for (Action* action : actions_) action->retain();
}

ActionList::~ActionList() {
  for (Action* action : actions_) action->release();
}

std::vector<Action*> ActionList::cloneActions() const {
  std::vector<Action*> copies;
  for (const Action* action : actions_) copies.push_back(action->clone());
  return copies;
}

std::optional<std::vector<Action*>> ActionList::reverseActions(bool backwards) const {
  std::vector<const Action*> order(actions_.begin(), actions_.end());
  if (backwards) std::reverse(order.begin(), order.end());
  std::vector<Action*> reversed;
  for (const Action* action : order) {
    Action* r = action->reverse();
    // One child without a reverse fails the whole list, so the reverses already made are released
    // rather than leaked.
    if (!r) {
      for (Action* done : reversed) done->release();
      return std::nullopt;
    }
    reversed.push_back(r);
  }
  return reversed;
}

}  // namespace engine
