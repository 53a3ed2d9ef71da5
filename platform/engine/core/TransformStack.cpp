/*
 * Keeps accumulated transforms in a vector whose last entry is the current one.
 */
#include "platform/engine/core/TransformStack.h"

namespace engine {

TransformStack::TransformStack() { reset(); }

void TransformStack::reset() {
  entries_.clear();
  entries_.push_back(AffineTransform::identity());
}

void TransformStack::push() { entries_.push_back(entries_.back()); }

void TransformStack::pop() {
  // push, multiply and top all use back(), which needs at least one entry.
  if (entries_.size() > 1) entries_.pop_back();
}

void TransformStack::multiply(const AffineTransform& transform) {
  entries_.back() = entries_.back().compose(transform);
}

}  // namespace engine
