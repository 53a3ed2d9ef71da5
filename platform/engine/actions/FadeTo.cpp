/*
 * Reads the target's opacity at each start and interpolates from there to the stored end value, so
 * a restarted action begins from the current opacity.
 */
#include "platform/engine/actions/FadeTo.h"

#include "platform/engine/actions/Opacity.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  auto* action = new FadeTo(duration, opacity);
  action->autorelease();
  return action;
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  auto* tinted = dynamic_cast<ColorNode*>(target);
  // The 255 has no effect on such a target, since update() repeats the cast and skips it.
  start_ = tinted ? tinted->getOpacity() : 255;
}

void FadeTo::update(float t) {
  if (auto* tinted = dynamic_cast<ColorNode*>(getTarget()))
    tinted->setOpacity(detail::lerpByte(start_, end_, t));
}

Action* FadeTo::clone() const { return new FadeTo(getDuration(), end_); }

}  // namespace engine
