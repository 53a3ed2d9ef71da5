#pragma once
// A node that reacts to touches like a button: it has states (enabled,
// selected, highlighted, pressed) and sends control events to the handlers
// registered for them. Its own touch handlers turn a touch into events:
// down inside sends TouchDown; moves send TouchDragInside/Outside and
// TouchDragEnter/Exit; up sends TouchUpInside or TouchUpOutside; a cancel
// sends TouchCancel. Whoever routes touches (a layer, the widget toolkit)
// calls them while isTouchEnabled().
//
//   control->addHandler(engine::Control::TouchUpInside,
//                       [](engine::Control* sender, engine::Control::Event) { clicked(sender); });
//   control->sendActionsForControlEvents(engine::Control::TouchDown);
//
// A disabled or invisible control takes no touch. Handlers run in the order
// they were added. Main thread only.

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/Touch.h"

#include <functional>
#include <vector>

namespace engine {

class Control : public ColorNode {
 public:
  enum Event : unsigned {
    TouchDown = 1 << 0,
    TouchDragInside = 1 << 1,
    TouchDragOutside = 1 << 2,
    TouchDragEnter = 1 << 3,
    TouchDragExit = 1 << 4,
    TouchUpInside = 1 << 5,
    TouchUpOutside = 1 << 6,
    TouchCancel = 1 << 7,
    ValueChanged = 1 << 8,
  };
  using Handler = std::function<void(Control* sender, Event event)>;

  Control();

  // Calls the handler for each event in the mask.
  void addHandler(unsigned events, Handler handler);
  // Forgets every handler of the events in the mask.
  void removeHandlers(unsigned events);
  // Runs the handlers of every event in the mask, lowest event first.
  void sendActionsForControlEvents(unsigned events);

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  bool isHighlighted() const { return highlighted_; }
  void setPressed(bool pressed) { pressed_ = pressed; }
  bool isPressed() const { return pressed_; }

  // Whether the control's own touch handlers take touches (on by default).
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }

  // Whether the touch lies in the content box.
  bool isTouchInside(const Touch& touch) const;

  // The own touch handlers; onTouchBegan answers whether the control took
  // the touch (touch on, enabled, visible, inside).
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);

 private:
  struct Entry {
    unsigned events;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool pressed_ = false;
  bool touchEnabled_ = true;
  bool wasInside_ = false;
};

}  // namespace engine
