/*
 * Makes autoreleased pauses; time passes, but the target stays untouched.
 */
#include "platform/engine/actions/Wait.h"

namespace engine {

Wait* Wait::create(float duration) {
  auto* action = new Wait(duration);
  action->autorelease();
  return action;
}

}  // namespace engine
