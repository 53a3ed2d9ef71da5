/*
 * Steps the running actions of nodes once a frame and drops those that are done. A target's
 * actions sit in a heap-allocated Element, listed in elements_ for the order of the walk and in
 * byTarget_ for lookup. Removals depend on walking_: during update() they only leave null slots
 * and marks, so that the indices of the walk stay valid, and the purge() at its end frees the
 * elements; outside a walk the purge follows at once.
 */
#include "platform/engine/core/ActionManager.h"

#include "platform/engine/core/Action.h"
#include "platform/engine/core/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Element* element = find(target);
  if (!element) {
    // The element holds one reference to its target, given back in purge().
    target->retain();
    element = new Element{target, {}, paused, false};
    elements_.push_back(element);
    byTarget_[target] = element;
  }
  action->retain();
  element->actions.push_back(action);
  action->startWithTarget(target);
}

// Empties the slot before stop() and release(), so that a call from either back into the manager
// no longer finds the action. During a walk the null slot stays, because erasing it would shift
// the later actions under update()'s index: with i at 0 of [A, B], B would move to 0 and the loop
// would go on at 1, skipping it.
void ActionManager::detach(Element& element, std::size_t index) {
  Action* action = element.actions[index];
  element.actions[index] = nullptr;
  action->stop();
  action->release();
  if (walking_) return;
  element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
  if (element.actions.empty()) {
    element.removed = true;
    purge();
  }
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // The original target is used because it outlasts stop(), which clears the other one. An action
  // never started has none, and find() then gives null.
  Node* target = action->getOriginalTarget();
  Element* element = find(target);
  if (!element) return;
  auto& list = element->actions;
  auto it = std::find(list.begin(), list.end(), action);
  if (it != list.end()) detach(*element, static_cast<std::size_t>(it - list.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Element* element = find(target);
  if (!element) return;
  for (std::size_t i = 0; i < element->actions.size(); ++i) {
    if (element->actions[i] && element->actions[i]->getTag() == tag) {
      detach(*element, i);
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* element = find(target);
  if (!element) return;
  std::vector<Action*> actions;
  // The list is taken out before an action is stopped. During a walk as many nulls take its place,
  // since update() still reads actions[i] after the step that led here.
  actions.swap(element->actions);
  if (walking_) element->actions.assign(actions.size(), nullptr);
  element->removed = true;
  // Unregistered before the actions stop, so that an action added to this target from now on gets
  // an element of its own instead of joining the removed one.
  byTarget_.erase(target);
  for (Action* action : actions) {
    if (!action) continue;
    action->stop();
    action->release();
  }
  if (!walking_) purge();
}

void ActionManager::removeAllActions() {
  // The targets are copied first, because outside a walk each removal purges and so changes
  // elements_.
  std::vector<Node*> targets;
  for (Element* element : elements_)
    if (!element->removed) targets.push_back(element->target);
  for (Node* target : targets) removeAllActionsFromTarget(target);
}

void ActionManager::purge() {
  std::vector<Element*> dead;
  std::erase_if(elements_, [&dead](Element* element) {
    std::erase(element->actions, nullptr);
    if (!element->removed && !element->actions.empty()) return false;
    dead.push_back(element);
    return true;
  });
  for (Element* element : dead) {
    // The target may have a newer element by now, made after a removal during the walk; that entry
    // must stay.
    if (find(element->target) == element) byTarget_.erase(element->target);
    Node* target = element->target;
    delete element;
    // Last: releasing the target may destroy it, and its destructor may
    // call back into the manager.
    target->release();
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = find(target);
  if (!element) return nullptr;
  for (Action* action : element->actions)
    if (action && action->getTag() == tag) return action;
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  return static_cast<std::size_t>(
      std::count_if(element->actions.begin(), element->actions.end(),
                    [](const Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Element* element = find(target);
  return element && element->paused;
}

void ActionManager::update(float dt) {
  walking_ = true;
  // Targets added during the walk are appended and first stepped next
  // frame; actions added to a walked target are stepped in this one.
  const std::size_t count = elements_.size();
  for (std::size_t e = 0; e < count; ++e) {
    Element* element = elements_[e];
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
      if (element->removed || element->paused) break;
      Action* action = element->actions[i];
      if (!action) continue;
      // Held across the step: the step may remove this very action.
      action->retain();
      action->step(dt);
      // If the step removed the action, its slot is null and it has already been stopped and
      // released, so it must not be detached twice.
      if (element->actions[i] == action && action->isDone()) detach(*element, i);
      action->release();
    }
  }
  walking_ = false;
  for (Element* element : elements_) {
    std::erase(element->actions, nullptr);
    if (element->actions.empty()) element->removed = true;
  }
  purge();
}

}  // namespace engine
