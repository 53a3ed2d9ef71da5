/*
 * Sets opacity straight from progress without reading the target's own, so there is no start state
 * to keep and a clone or reverse needs only the duration.
 */
#include "platform/engine/actions/FadeIn.h"

#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/Opacity.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn(duration);
  action->autorelease();
  return action;
}

FadeIn::FadeIn(float duration) : IntervalAction(duration) {}

void FadeIn::update(float t) { detail::setOpacity(getTarget(), 255 * t); }

Action* FadeIn::clone() const { return new FadeIn(getDuration()); }

Action* FadeIn::reverse() const { return new FadeOut(getDuration()); }

}  // namespace engine
