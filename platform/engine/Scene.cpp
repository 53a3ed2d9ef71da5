/*
 * Gives the scene the window size the Director reports when init() runs.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace engine {

bool Scene::init() {
  setContentSize(Director::getInstance().getWindowSize());
  return true;
}

}  // namespace engine
