/*
 * Sizes a new layer to the director's window and gives every input hook an empty body, so a
 * subclass overrides only what it needs. The size is copied once, when init() runs.
 */
#include "platform/engine/core/Layer.h"

#include "platform/engine/core/Director.h"

namespace engine {

bool Layer::init() {
  setContentSize(Director::getInstance().getWindowSize());
  return true;
}

void Layer::touchesBegan(const Touches&) {}
void Layer::touchesMoved(const Touches&) {}
void Layer::touchesEnded(const Touches&) {}
void Layer::touchesCancelled(const Touches&) {}
void Layer::keyDown(int, int) {}
void Layer::keyUp(int, int) {}
void Layer::keyChar(int, int) {}
void Layer::keyBackClicked() {}
void Layer::keyMenuClicked() {}
void Layer::accelerated(const Acceleration&) {}

}  // namespace engine
