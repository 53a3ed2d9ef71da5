/*
 * Blends the three colour channels of a ColorNode target from the colour read at the start to the
 * end colour. Other targets get a default start that update never uses, since its own cast fails
 * too.
 */
#include "platform/engine/actions/TintTo.h"

#include "platform/engine/actions/Opacity.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* action = new TintTo(duration, color);
  action->autorelease();
  return action;
}

TintTo::TintTo(float duration, const Color3B& color) : IntervalAction(duration), end_(color) {}

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  auto* tinted = dynamic_cast<ColorNode*>(target);
  start_ = tinted ? tinted->getColor() : Color3B();
}

void TintTo::update(float t) {
  auto* tinted = dynamic_cast<ColorNode*>(getTarget());
  if (!tinted) return;
  // From 0 to 255 at t 0.5, a channel is 127.5 and becomes 127.
  tinted->setColor({detail::lerpByte(start_.r, end_.r, t), detail::lerpByte(start_.g, end_.g, t),
                    detail::lerpByte(start_.b, end_.b, t)});
}

Action* TintTo::clone() const { return new TintTo(getDuration(), end_); }

}  // namespace engine
