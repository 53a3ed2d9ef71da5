#pragma once
// The base of the actions made of a list of child actions (Sequence,
// Spawn): it keeps the actions given but the null ones, retains them for
// its life, and makes the copies and reverses of the list that clone() and
// reverse() hand on. The subclass sets the duration and runs the list.
//
//   class Race : public engine::ActionList {
//    public:
//     explicit Race(const std::vector<Action*>& actions) : ActionList(actions) {
//       setDuration(shortest(getActions()));
//     }
//     ...
//   };

#include "platform/engine/actions/IntervalAction.h"

#include <optional>
#include <vector>

namespace engine {

class ActionList : public IntervalAction {
 public:
  ~ActionList() override;

  ActionList(const ActionList&) = delete;
  ActionList& operator=(const ActionList&) = delete;

  const std::vector<Action*>& getActions() const { return actions_; }

 protected:
  // Duration 0 until the subclass sets it.
  explicit ActionList(const std::vector<Action*>& actions);

  // A copy of each action, each holding one reference for the caller.
  std::vector<Action*> cloneActions() const;
  // The reverse of each action, last first when backwards, each holding one
  // reference for the caller; none when an action has no reverse.
  std::optional<std::vector<Action*>> reverseActions(bool backwards) const;

  // A new List over the owned actions, taking over the caller's reference
  // of each.
  template <class List>
  static List* adopt(const std::vector<Action*>& owned) {
    auto* list = new List(owned);
    for (Action* action : owned) action->release();
    return list;
  }

 private:
  std::vector<Action*> actions_;
};

}  // namespace engine
