/*
 * Forwards the director's view calls to an owned offscreen surface; a view whose surface cannot be
 * made is deleted before anyone else sees it.
 */
#include "platform/engine/backend/HeadlessView.h"

#include <GLES2/gl2.h>

namespace engine {

HeadlessView* HeadlessView::create(int width, int height) {
  auto* view = new HeadlessView();
  if (!view->surface_.create(width, height)) {
    delete view;
    return nullptr;
  }
  view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  view->autorelease();
  return view;
}

void HeadlessView::bindFrameTarget() { surface_.bind(); }

void HeadlessView::present() { glFlush(); }

}  // namespace engine
