/*
 * Sets the target's position to a stored point in one execute, and does nothing without a target.
 */
#include "platform/engine/actions/Place.h"

#include "platform/engine/core/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
  auto* action = new Place(position);
  action->autorelease();
  return action;
}

void Place::execute() {
  if (Node* target = getTarget()) target->setPosition(position_);
}

}  // namespace engine
