/*
 * Wraps an inner action, copying or reversing it first for clone and reverse, whose results are
 * not autoreleased here, unlike create's.
 */
#include "GUI/Source/EaseInstant.h"

EaseInstant* EaseInstant::create(engine::IntervalAction* inner) {
  if (!inner) return nullptr;
  auto* action = new EaseInstant(inner);
  action->autorelease();
  return action;
}

engine::Action* EaseInstant::clone() const {
  engine::IntervalAction* inner = cloneInner();
  auto* action = new EaseInstant(inner);
  inner->release();
  return action;
}

engine::Action* EaseInstant::reverse() const {
  engine::IntervalAction* inner = reverseInner();
  // Without an inner reverse there is none here.
  if (!inner) return nullptr;
  auto* action = new EaseInstant(inner);
  inner->release();
  return action;
}
