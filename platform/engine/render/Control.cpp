/*
 * Keeps a list of handlers, each with a mask of events, and turns a touch sequence into those
 * events. A touch must be accepted by onTouchBegan() first; the pressed flag it sets lets the
 * later calls through, and an end or a cancel clears it.
 */
#include "platform/engine/render/Control.h"

namespace engine {

Control::Control() { setAnchorPoint({0.5f, 0.5f}); }

void Control::addHandler(unsigned events, Handler handler) {
  // An empty handler is dropped here, because calling an empty std::function throws.
  if (handler) handlers_.push_back({events, std::move(handler)});
}

void Control::removeHandlers(unsigned events) {
  for (auto it = handlers_.begin(); it != handlers_.end();) {
    // An entry loses only the masked events and goes away once none is left.
    it->events &= ~events;
    it = it->events == 0 ? handlers_.erase(it) : it + 1;
  }
}

void Control::sendActionsForControlEvents(unsigned events) {
  retain();  // a handler may remove this control
  // ValueChanged is the highest bit, so a higher event would need this bound raised.
  for (unsigned bit = 1; bit <= ValueChanged; bit <<= 1) {
    if (!(events & bit)) continue;
    // Handlers may add or remove handlers: this copy keeps the iteration valid, and their changes
    // take effect from the next event bit.
    const std::vector<Entry> current = handlers_;
    for (const Entry& entry : current)
      if (entry.events & bit) entry.handler(this, static_cast<Event>(bit));
  }
  release();
}

bool Control::isTouchInside(const Touch& touch) const {
  const Vec2 local = convertTouchToNodeSpace(touch);
  const Size& size = getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool Control::onTouchBegan(const Touch& touch) {
  if (!touchEnabled_ || !enabled_ || !isVisible() || !isTouchInside(touch)) return false;
  pressed_ = true;
  highlighted_ = true;
  wasInside_ = true;
  sendActionsForControlEvents(TouchDown);
  return true;
}

void Control::onTouchMoved(const Touch& touch) {
  if (!pressed_) return;
  const bool inside = isTouchInside(touch);
  highlighted_ = inside;
  // A crossing is reported before the drag itself: leaving the box sends TouchDragExit, then
  // TouchDragOutside, and further moves outside send only the latter.
  if (inside != wasInside_) sendActionsForControlEvents(inside ? TouchDragEnter : TouchDragExit);
  sendActionsForControlEvents(inside ? TouchDragInside : TouchDragOutside);
  wasInside_ = inside;
}

void Control::onTouchEnded(const Touch& touch) {
  if (!pressed_) return;
  // The state is reset before sending, so handlers already see the control as released.
  pressed_ = false;
  highlighted_ = false;
  sendActionsForControlEvents(isTouchInside(touch) ? TouchUpInside : TouchUpOutside);
}

void Control::onTouchCancelled(const Touch&) {
  if (!pressed_) return;
  pressed_ = false;
  highlighted_ = false;
  sendActionsForControlEvents(TouchCancel);
}

}  // namespace engine
