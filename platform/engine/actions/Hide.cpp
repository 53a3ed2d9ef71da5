/*
 * Hides the target once per start and reverses into a Show; without a target it still counts as
 * done.
 */
#include "platform/engine/actions/Hide.h"

#include "platform/engine/core/Node.h"
#include "platform/engine/actions/Show.h"

namespace engine {

Hide* Hide::create() {
  auto* action = new Hide();
  action->autorelease();
  return action;
}

Action* Hide::reverse() const { return new Show(); }

void Hide::execute() {
  if (Node* target = getTarget()) target->setVisible(false);
}

}  // namespace engine
