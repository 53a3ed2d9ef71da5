/*
 * Implements three opacity fades that all write through FadeToWithChildren::Apply. The in and out
 * fades depend on progress alone, so they begin at 0 or 255 whatever the target shows, while the
 * third reads the target's opacity when it starts and interpolates from there.
 */
#include "GUI/Source/FadeInWithChildren.h"
#include "GUI/Source/FadeOutWithChildren.h"
#include "GUI/Source/FadeToWithChildren.h"

#include "GUI/Source/GuiBridge.h"

#include "platform/engine/core/ColorNode.h"

namespace {

// Progress held to [0, 1] (eases may leave it), times 255, cut toward zero.
BYTE share(float t) {
  // Half progress gives 127, since 127.5 is cut. Without the limits an ease reaching 1.1 would
  // give 280, which does not fit a BYTE.
  const float held = t < 0 ? 0 : (t > 1 ? 1 : t);
  return static_cast<BYTE>(held * 255);
}

}  // namespace

void FadeToWithChildren::Apply(engine::Node* target, BYTE value, bool withChildren) {
  if (withChildren) {
    GuiBridge::fadeWithChild(target, value);
  } else if (auto* tinted = dynamic_cast<engine::ColorNode*>(target)) {
    tinted->setOpacity(value);
  }
}

FadeToWithChildren* FadeToWithChildren::create(float duration, BYTE opacity, bool withChildren) {
  auto* action = new FadeToWithChildren(duration, opacity, withChildren);
  action->autorelease();
  return action;
}

FadeToWithChildren::FadeToWithChildren(float duration, BYTE opacity, bool withChildren)
    : IntervalAction(duration), m_bWithChildren(withChildren), m_nEnd(opacity) {}

void FadeToWithChildren::startWithTarget(engine::Node* target) {
  IntervalAction::startWithTarget(target);
  auto* tinted = dynamic_cast<engine::ColorNode*>(target);
  // A target without an opacity of its own counts as 0, so its descendants fade up from
  // transparent.
  m_nStart = tinted ? tinted->getOpacity() : 0;
}

void FadeToWithChildren::update(float t) {
  // Signed, because the fade may go down: from 200 to 50 the change is -150, and t = 0.5 gives
  // 125.
  const int change = static_cast<int>(m_nEnd) - static_cast<int>(m_nStart);
  const float value = static_cast<float>(m_nStart) + static_cast<float>(change) * t;
  // The value is limited, not t, so an ease may overshoot the end: from 0 to 100, t = 1.5 gives
  // 150.
  const float held = value < 0 ? 0 : (value > 255 ? 255 : value);
  Apply(getTarget(), static_cast<BYTE>(held), m_bWithChildren);
}

engine::Action* FadeToWithChildren::clone() const {
  // The start opacity is not copied; the clone reads its own in startWithTarget.
  return new FadeToWithChildren(getDuration(), m_nEnd, m_bWithChildren);
}

FadeInWithChildren* FadeInWithChildren::create(float duration, bool withChildren) {
  auto* action = new FadeInWithChildren(duration, withChildren);
  action->autorelease();
  return action;
}

FadeInWithChildren::FadeInWithChildren(float duration, bool withChildren)
    : IntervalAction(duration), m_bWithChildren(withChildren) {}

void FadeInWithChildren::update(float t) {
  FadeToWithChildren::Apply(getTarget(), share(t), m_bWithChildren);
}

engine::Action* FadeInWithChildren::clone() const {
  return new FadeInWithChildren(getDuration(), m_bWithChildren);
}

engine::Action* FadeInWithChildren::reverse() const {
  return new FadeOutWithChildren(getDuration(), m_bWithChildren);
}

FadeOutWithChildren* FadeOutWithChildren::create(float duration, bool withChildren) {
  auto* action = new FadeOutWithChildren(duration, withChildren);
  action->autorelease();
  return action;
}

FadeOutWithChildren::FadeOutWithChildren(float duration, bool withChildren)
    : IntervalAction(duration), m_bWithChildren(withChildren) {}

void FadeOutWithChildren::update(float t) {
  // At t = 0.25 the share is 0.75, giving 191.
  FadeToWithChildren::Apply(getTarget(), share(1 - t), m_bWithChildren);
}

engine::Action* FadeOutWithChildren::clone() const {
  return new FadeOutWithChildren(getDuration(), m_bWithChildren);
}

engine::Action* FadeOutWithChildren::reverse() const {
  return new FadeInWithChildren(getDuration(), m_bWithChildren);
}
