/*
 * Constructing a view points the director's frame hooks at the renderer; the hooks capture nothing
 * from the view.
 */
#include "platform/engine/render/GLView.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

GLView::GLView() {
  Director::getInstance().setFrameHooks([] { Renderer::instance().beginFrame(); },
                                        [] { Renderer::instance().endFrame(); });
}

}  // namespace engine
