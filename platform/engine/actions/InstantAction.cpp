/*
 * Guards execute() with a flag that startWithTarget() clears, so repeated steps or updates run it
 * once per start.
 */
#include "platform/engine/actions/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void InstantAction::step(float) { update(1); }

void InstantAction::update(float) {
  if (done_) return;
  // Set first, so an update made from within execute() returns at once.
  done_ = true;
  execute();
}

}  // namespace engine
