/*
 * Constructing a view registers two hooks with the Director that forward to the renderer's
 * beginFrame() and endFrame().
 */
#include "platform/engine/GLView.h"

#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"

namespace engine {

GLView::GLView() {
  Director::getInstance().setFrameHooks([] { Renderer::instance().beginFrame(); },
                                        [] { Renderer::instance().endFrame(); });
}

}  // namespace engine
