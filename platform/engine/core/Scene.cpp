/*
 * Gives a scene the director's window size when it is initialised.
 */
#include "platform/engine/core/Scene.h"

#include "platform/engine/core/Director.h"

namespace engine {

bool Scene::init() {
  setContentSize(Director::getInstance().getWindowSize());
  return true;
}

}  // namespace engine
