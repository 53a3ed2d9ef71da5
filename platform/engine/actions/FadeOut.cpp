/*
 * Runs opacity down from 255 as progress rises: t = 0.25 asks for 191.25. Unlike create(), clone()
 * and reverse() do not autorelease what they return.
 */
#include "platform/engine/actions/FadeOut.h"

#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Opacity.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut(duration);
  action->autorelease();
  return action;
}

FadeOut::FadeOut(float duration) : IntervalAction(duration) {}

void FadeOut::update(float t) { detail::setOpacity(getTarget(), 255 * (1 - t)); }

Action* FadeOut::clone() const { return new FadeOut(getDuration()); }

Action* FadeOut::reverse() const { return new FadeIn(getDuration()); }

}  // namespace engine
