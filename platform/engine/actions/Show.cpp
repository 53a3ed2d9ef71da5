/*
 * Makes the target visible in one execute; its reverse is a new Hide, and without a target nothing
 * happens.
 */
#include "platform/engine/actions/Show.h"

#include "platform/engine/actions/Hide.h"
#include "platform/engine/core/Node.h"

namespace engine {

Show* Show::create() {
  auto* action = new Show();
  action->autorelease();
  return action;
}

Action* Show::reverse() const { return new Hide(); }

void Show::execute() {
  if (Node* target = getTarget()) target->setVisible(true);
}

}  // namespace engine
