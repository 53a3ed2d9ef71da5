#pragma once
// Runs the actions of every node: each frame, update(dt) steps every
// action of every target that is not paused, and stops and drops the
// actions that are done. The director owns one (Director::getActionManager);
// Node::runAction and its relatives go through it.
//
//   engine::ActionManager& manager = engine::Director::getInstance().getActionManager();
//   manager.addAction(engine::FadeOut::create(1), sprite, false);
//   manager.pauseTarget(sprite);       // every action of sprite waits
//   manager.resumeTarget(sprite);
//
// The manager retains each action until it is done or removed, and each
// target while it has actions. Adding, removing, pausing and resuming are
// safe inside an action's step (a call that removes its own sequence, for
// example): a removed action is not stepped again.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target and keeps it until done. paused applies
  // to a target that has no actions yet; a target that has keeps its state.
  void addAction(Action* action, Node* target, bool paused);
  // Stops and drops the action; nothing when it is not running.
  void removeAction(Action* action);
  // Stops and drops the target's first action with the tag.
  void removeActionByTag(int tag, Node* target);
  // Stops and drops every action of the target.
  void removeAllActionsFromTarget(Node* target);
  // Stops and drops every action.
  void removeAllActions();

  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // Holds or releases every action of the target (new ones too).
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Steps every action of every target that is not paused by dt seconds.
  void update(float dt);

 private:
  struct Element {
    Node* target;
    std::vector<Action*> actions;  // null: removed during the walk
    bool paused;
    bool removed;
  };

  Element* find(const Node* target) const;
  void detach(Element& element, std::size_t index);
  void purge();

  std::vector<Element*> elements_;
  std::unordered_map<const Node*, Element*> byTarget_;
  bool walking_ = false;
};

}  // namespace engine
